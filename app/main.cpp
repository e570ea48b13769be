#include "app/Application.h"
#include "commands/Subcommands.h"

int main(int argc, char* argv[]) {
    // A subcommand runs before, and without, any window, display or web engine.
    if (const huevane::Subcommand* command = huevane::subcommandOf(argc, argv))
        return huevane::runSubcommand(*command, argc, argv);
    return huevane::runApplication(argc, argv);
}
