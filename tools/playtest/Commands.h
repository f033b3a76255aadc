#pragma once

#include "Arguments.h"

// The play tester's commands, one file each. Each returns the program's exit status and throws
// `Arguments::BadArguments` for words it cannot use.

// shot FILE [--size WxH] [--seconds S] [--scene NAME]
int Shot(const Arguments& arguments);
// tour DIR [--language English|Russian] [--size WxH]
int Tour(const Arguments& arguments);
// bench [--seconds S] [--hours H] [--starts N]
int Bench(const Arguments& arguments);
// kill [--seed N] [--times K] [--keep DIR]
int Kill(const Arguments& arguments);
// script --save DIR [--journal FILE] [--act start|purchase|publish|reset]
int Script(const Arguments& arguments);
// play [--seed N] [--minutes M] [--reckless] [--until-bought]
int Play(const Arguments& arguments);
