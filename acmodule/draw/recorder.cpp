/*
 * The constructor and destructor share a nesting depth, so a call reaches the caller's vector only
 * when no other recorded call is still open.
 */
#include "draw/recorder.h"

#include "draw/draw_common.h"

namespace {

std::vector<DrawCall>* recording = nullptr;
int call_depth = 0;

}  // namespace

void record_draw_calls(std::vector<DrawCall>* sink) { recording = sink; }

RecordedCall::RecordedCall(const char* routine, std::initializer_list<int16_t> args,
                           const char* text, const char* message) {
    if (call_depth++ == 0 && recording) recording->push_back(DrawCall{routine, args, text, message});
}

RecordedCall::~RecordedCall() { --call_depth; }
