#include "application.h"

int main(int argc, char* argv[])
{
    return traven::runApplication(argc, argv);
}
