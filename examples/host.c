/* A small host: loads libzareva and reports what it speaks. */
#include <stdio.h>

#include "zareva/zareva.h"

int main(void) {
  printf("libzareva ABI version %d\n", (int)zareva_abi_version());
  return zareva_abi_version() == 2 ? 0 : 1;
}
