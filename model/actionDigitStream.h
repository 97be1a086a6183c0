#pragma once
// The digit stream of manager actions: the form in which actions travel between the client and the
// game server (the upload of request 21 and the download of request 20 on port 3494). A record is
// the type as three digits and the fields of its type: counted integers (two digits of digit count,
// then the digits), fixed-width numbers, and messages (three digits of length, then the bytes). A
// downloaded record closes with a tail: the action's id and club id as counted integers and its
// time as ten digits. The encoder is qvAction::encode (model/qvAction.h).
#include <cstdint>
#include <string>

class qvAction;

// True for the types that travel in the stream; the download marker (the stamp of the actions after
// it) only comes from the server. Every other type travels only inside the turn sheet or stays local.
bool hasDigitStreamForm(int32_t type);

// Results of decodeAction.
enum actionDecodeStatus : int32_t {
    actionNeedsMoreBytes = -1,
    actionMalformed = 0,
    actionDecoded = 1,
};

// Decodes the record at the front of the buffer (a receive buffer of the protocol: its size is the
// fill count) into a new action that the caller owns, built with clubId unless the tail names the
// club. A record not yet whole gives actionNeedsMoreBytes and leaves the buffer as it was; a
// malformed one gives actionMalformed and null (the bytes read so far may be consumed, and the
// caller abandons the stream). A counted field that is not digits, more than ten digits or too
// large for its field appends "E1707E(tag)(ErrNo:n)" to errorText when one is given. A decoded
// record's bytes are consumed. The download marker has no tail; its number becomes the turn stamp.
qvAction* decodeAction(std::string& buffer, int32_t clubId, bool withTail, int32_t& status,
                       std::string* errorText);

// The length of the record at the front of the buffer (and its tail, with withTail), found from
// the lengths and digit counts of its fields without judging their values, so that a record whose
// values the decoder refuses can be stepped over: above 0 the length, actionNeedsMoreBytes when
// the record is not yet whole, actionMalformed when its layout is broken or its type unknown.
int32_t measureActionRecord(const std::string& buffer, bool withTail);
