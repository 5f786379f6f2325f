// IpAddressInput: a labelled input for one IPv4 address (the look's AInputField). It
// accepts only digits and dots while typing and shows the error state while the text is
// neither empty nor an IPv4 address.
// Public: `title`, `text`, `acceptableInput` (read-only: empty or an IPv4 address),
//   `field` (the text field); signal textEdited().
import QtQuick 2.15
import AInputField 1.0
import "Utils.js" as Utils

AInputField {
    id: input

    readonly property bool acceptableInput: text.length === 0 || Utils.ipAddressIsIPv4(text)

    placeholderText: "0.0.0.0"
    maximumLength: 15
    validator: RegularExpressionValidator { regularExpression: /[0-9.]{0,15}/ }
    error: !acceptableInput && !field.activeFocus
}
