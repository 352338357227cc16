/*
 * Converts the Ethernet counter record between domain and wire by expanding one field list,
 * QOR_ETH_CNT_FIELDS, with the copy macros from ConverterSupport.h. Both directions therefore walk
 * the same thirty-one fields in the same order. A new counter is added once, to that list, and
 * needs a field of the same name on both sides.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthCntConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Field 1, then the thirty counters in wire order (wire field k + 1 is domain counter k).
#define QOR_ETH_CNT_FIELDS(X)                                                                                          \
    X(EthName)                                                                                                         \
    X(NbOfGoodOctetsReceived)                                                                                          \
    X(NbOfBadOctetsReceived) X(NbOfFrameNotTransmitted) X(NbOfGoodPacketsBroadcast) X(NbOfGoodPacketsMulticast)        \
        X(NbOfGoodPackets64Bytes) X(NbOfGoodPackets65to127Bytes) X(NbOfGoodPackets128to255Bytes)                       \
            X(NbOfGoodPackets256to511Bytes) X(NbOfGoodPackets512to1023Bytes) X(NbOfGoodPackets1024toMaxBytes)          \
                X(NbOfGoodOctectsSent) X(NbOfPacketsDropDueCollision) X(NbOfGoodMulticastPacketsSent)                  \
                    X(NbOfGoodBroadcastPacketsSent) X(NbOfGoodFlowControlFrameSent)                                    \
                        X(NbOfGoodFlowControlFrameReceived) X(NbOfInternalDropPacketsBW)                               \
                            X(NbOfPacketsSizeLess64BytesReceived) X(NbOfFragmentedPacketsReceived)                     \
                                X(NbOfOversizedPacketsReceived) X(NbOfJabberPacketsReceived)                           \
                                    X(NbOfReceivedErrorFromMac) X(NbOfCrcErrorEvents) X(NbOfMacCollision)              \
                                        X(NbOfLateMacCollision) X(NbOfGoodUnicastFrameReceived)                        \
                                            X(NbOfGoodUnicastFrameSent) X(NbOfValidFrameSentHalfDupWithCollision)      \
                                                X(NbOfValidFrameSentHalfDupWithOutCollision)

QorSwitchApi::EthCnt_t EthCntConverter::ToGenerated(const Dto::EthCnt& domain)
{
    // Every listed field is assigned and marked set, so a counter of zero is still sent.
    QorSwitchApi::EthCnt_t wire;
    // Expands to one QOR_COPY_TO_WIRE statement per field, each copying domain.Field as is.
    QOR_ETH_CNT_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::EthCnt EthCntConverter::FromGenerated(const QorSwitchApi::EthCnt_t& wire)
{
    // Starts from a default-constructed record, so a field whose set flag is clear on the wire
    // keeps its default value.
    Dto::EthCnt domain;
    // Only fields flagged set in `wire` are copied, each unchanged through AsIs.
    QOR_ETH_CNT_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
