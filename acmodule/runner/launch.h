// acmodule's entry point: launch argument, screen, progress cell, page loop.
#pragma once

int acmodule_main(int argc, char** argv);
