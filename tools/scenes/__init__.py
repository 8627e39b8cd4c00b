"""Builders of the game's scene data."""
