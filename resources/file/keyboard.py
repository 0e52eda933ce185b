# yBEX placeholder for the module maker's keyboard.py: it does nothing.
