#pragma once

// Single-key reads of standard input. The terminal stays in line mode except
// during a read; SIGINT and SIGTERM restore it before the process ends.

// Reads one key without echo, discarding what was typed before; at a
// terminal the escape sequence of an arrow or function key is read whole and
// ignored. EOF at end of input.
int getch();
int getche();
int getch_(bool echo);
// True when at least one byte is waiting (or the input has ended).
bool kbhit();
void enable_raw_mode(bool echo);
void disable_raw_mode();
void resetTermios();
