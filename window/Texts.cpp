/*
 * Builds the count label's text: fixed words around the decimal count.
 */
#include "window/Texts.h"

namespace window {

std::string countText(std::size_t files) { return "Всего " + std::to_string(files) + " файла(ов)"; }

}  // namespace window
