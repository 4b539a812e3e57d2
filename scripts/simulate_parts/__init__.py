"""The balance simulator's parts: runs of the fair autopilot, their CSV rows, and the plots."""
