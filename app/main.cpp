#include "app/Application.h"

int main(int argc, char* argv[]) {
    return huevane::runApplication(argc, argv);
}
