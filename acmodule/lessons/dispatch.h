// The pages the page loop knows: every lesson, quiz and demonstration page.
#pragma once

#include "runner/page_loop.h"

extern const DispatchEntry page_dispatch[];
extern const int page_dispatch_count;
