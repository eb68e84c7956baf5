// Defines one global integer, zero at start like any static object.
int harness_placeholder;
