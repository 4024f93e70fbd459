/*
 * Turns a node's raw value into JSON text; its name is not written.
 */
#include "data/json/JsonObject.h"

#include "platform/JsonWriter.h"

namespace TovikJson {

std::string JsonObject::ToString() const { return platform::JsonWriter::Write(m_pObj); }

}  // namespace TovikJson
