#pragma once

// The 30 port counters, in the order of the domain EthCnt record. X(name) is
// expanded once per counter wherever the counters are declared, compared,
// copied or generated.
#define QOR_ETHERNET_METRIC_COUNTERS(X)                                                                                \
    X(NbOfGoodOctetsReceived)                                                                                          \
    X(NbOfBadOctetsReceived)                                                                                           \
    X(NbOfFrameNotTransmitted)                                                                                         \
    X(NbOfGoodPacketsBroadcast)                                                                                        \
    X(NbOfGoodPacketsMulticast)                                                                                        \
    X(NbOfGoodPackets64Bytes)                                                                                          \
    X(NbOfGoodPackets65to127Bytes)                                                                                     \
    X(NbOfGoodPackets128to255Bytes)                                                                                    \
    X(NbOfGoodPackets256to511Bytes)                                                                                    \
    X(NbOfGoodPackets512to1023Bytes)                                                                                   \
    X(NbOfGoodPackets1024toMaxBytes)                                                                                   \
    X(NbOfGoodOctectsSent)                                                                                             \
    X(NbOfPacketsDropDueCollision)                                                                                     \
    X(NbOfGoodMulticastPacketsSent)                                                                                    \
    X(NbOfGoodBroadcastPacketsSent)                                                                                    \
    X(NbOfGoodFlowControlFrameSent)                                                                                    \
    X(NbOfGoodFlowControlFrameReceived)                                                                                \
    X(NbOfInternalDropPacketsBW)                                                                                       \
    X(NbOfPacketsSizeLess64BytesReceived)                                                                              \
    X(NbOfFragmentedPacketsReceived)                                                                                   \
    X(NbOfOversizedPacketsReceived)                                                                                    \
    X(NbOfJabberPacketsReceived)                                                                                       \
    X(NbOfReceivedErrorFromMac)                                                                                        \
    X(NbOfCrcErrorEvents)                                                                                              \
    X(NbOfMacCollision)                                                                                                \
    X(NbOfLateMacCollision)                                                                                            \
    X(NbOfGoodUnicastFrameReceived)                                                                                    \
    X(NbOfGoodUnicastFrameSent)                                                                                        \
    X(NbOfValidFrameSentHalfDupWithCollision)                                                                          \
    X(NbOfValidFrameSentHalfDupWithOutCollision)
