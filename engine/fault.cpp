/*
 * Turns a fault into one line of text, leaving out the line number unless it is positive.
 */
#include "engine/fault.h"

std::string format_fault(const Fault& fault) {
  std::string text = fault.file;
  if (fault.line > 0) text.append(":").append(std::to_string(fault.line));
  return text + ": " + fault.message;
}
