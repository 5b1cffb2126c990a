"""Starts Orca, Debian's screen reader, with what it would speak written to
standard error, line by line and at once, instead of to a speech server.

Orca logs each utterance as "SPEECH OUTPUT: '...'" in its debug output, but
its own debug file is block-buffered, so a test would read it late or never.
Here the debug lines go to standard error, which the caller opens unbuffered
(python3 -u). No speech server is asked for and Orca's sounds are off, so
nothing waits for an audio device that a test machine does not have.
Usage: python3 -u orca_speech_log.py <folder for Orca's settings>"""
import runpy
import sys

from orca import debug, settings

debug.debugLevel = debug.LEVEL_INFO
settings.speechServerFactory = ""
settings.speechFactoryModules = []
settings.enableSound = False
prefs = sys.argv[1]
sys.argv = ["/usr/bin/orca", "--user-prefs", prefs]
runpy.run_path("/usr/bin/orca", run_name="__main__")
