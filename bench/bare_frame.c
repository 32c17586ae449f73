/* bare_frame - the floor of a program's start-up: a C program that fills a
 * 640 x 480 frame of one byte a pixel and writes it to its standard output.
 * acmodule_program_bench starts it beside acmodule. */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(void) {
    enum { WIDTH = 640, HEIGHT = 480, SIZE = WIDTH * HEIGHT };
    unsigned char* frame = malloc(SIZE);
    if (!frame) return 1;
    memset(frame, 1, SIZE);
    for (size_t done = 0; done < SIZE;) {
        ssize_t written = write(STDOUT_FILENO, frame + done, SIZE - done);
        if (written <= 0) return 1;
        done += (size_t)written;
    }
    free(frame);
    return 0;
}
