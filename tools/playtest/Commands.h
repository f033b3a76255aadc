#pragma once

#include "Arguments.h"

// The play tester's commands, one file each. Each returns the program's exit status and throws
// `Arguments::BadArguments` for words it cannot use.

// shot FILE [--size WxH] [--seconds S] [--scene NAME]
int Shot(const Arguments& arguments);
// tour DIR [--language English|Russian] [--size WxH]
int Tour(const Arguments& arguments);

// play [--seed N] [--minutes M] [--reckless] [--until-bought]
int Play(const Arguments& arguments);
