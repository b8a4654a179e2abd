/*
 * Defines the shared error objects that the readers throw by name; a throw copies the object, so a
 * catcher tells one from another by its message, not by its address.
 */
#include "sonvale/format/FormatError.h"

namespace sonvale {

const FormatError FormatError::UNKNOWN("Unknown Error");
const FormatError FormatError::HEADER_CORRUPT("Header corrupt");
const FormatError FormatError::SIZE_MISMATCH("Wrong size");
const FormatError FormatError::TAG_MISMATCH("Wrong tag");
const FormatError FormatError::TAG_UNKNOWN("Unknown tag");
const FormatError FormatError::COMPRESSION_TYPE("CompressionType not supported");
const FormatError FormatError::SAMPLING_RATE("SamplingRate not supported");
const FormatError FormatError::NUM_CHANNELS("NumChannels not supported");
const FormatError FormatError::BIT("Bit size not supported");

}  // namespace sonvale
