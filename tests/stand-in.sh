#!/bin/sh
# Stands in for quorvath in the harness's own checks, so that their verdict
# is the harness's alone, whatever the program under test does: it writes
# nothing and exits with the status it is given, or 0.
exit "${1:-0}"
