"""The modelling kit. Everything is in Blender's axes: +Z is up and a model faces -Y."""
