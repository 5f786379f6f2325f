/*
 * Holds the out-of-line virtual destructor of the protocol support base.
 */
#include "vpn/ProtocolSupport.h"

ProtocolSupport::~ProtocolSupport() = default;
