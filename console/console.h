#pragma once
// The console layer in one include.
#include "console/lifetime.h"
#include "console/input.h"
#include "console/number_text.h"
#include "console/output.h"
#include "console/picture.h"
#include "console/text_file.h"
