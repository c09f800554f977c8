#include "pak_list.h"
