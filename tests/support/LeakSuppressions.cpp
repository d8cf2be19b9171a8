// Fontconfig parses its configuration once per process (on a pango helper thread) and keeps a few blocks of it
// unreachable until exit. That memory belongs to the library, not to our code, so the leak checker of
// sanitizer builds is told to ignore it; any other leak still fails the run. Every test program links this,
// and so does the client program in sanitizer builds (its processes are tests too).

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): sanitizer hook
{
    return "leak:libfontconfig.so\n";
}
