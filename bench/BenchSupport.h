#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <vector>

// The middle of the values (the upper one of the two middles of an even count).
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// On the offscreen platform a benchmark of a window measures no window system:
// where Xvfb is at hand the benchmark runs itself again on an X screen. Returns
// only when it cannot.
inline void measureOnXvfbWhenOffscreen(char** argv) {
    constexpr char onXvfb[] = "HUEVANE_BENCH_ON_XVFB";
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || qEnvironmentVariableIsSet(onXvfb))
        return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv(onXvfb, "1", 1);
    char xvfbRun[] = "xvfb-run";
    char autoDisplay[] = "-a";
    char serverOption[] = "-s";
    char screen[] = "-screen 0 1024x768x24";
    char* command[] = {xvfbRun, autoDisplay, serverOption, screen, argv[0], nullptr};
    execvp(xvfbRun, command);
    setenv("QT_QPA_PLATFORM", "offscreen", 1); // no Xvfb: measure offscreen after all
}
