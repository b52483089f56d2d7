/*
 * Helpers for tests that inspect design lists. DecodedList decodes a class's design bytes once
 * through ReadDesignList and answers key lookups and key listings over the decoded entries.
 * HexBytes renders raw bytes as hex for failure messages, and PrintTo lets gtest print a Color by
 * its four channels.
 */
#pragma once

#include "design/ControlDesign.h"
#include "design/DesignList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Decoded design lists, for tests that check what a list holds.
struct DecodedList {
    std::vector<DesignEntry> entries;

    explicit DecodedList(const ControlDesign& design)
        : entries(ReadDesignList(design.className, design.properties)) {}
    DecodedList(std::string_view className, std::string_view bytes)
        : entries(ReadDesignList(className, bytes)) {}

    // The first entry under the key; the test fails when there is none.
    const PropertyValue& operator[](std::string_view key) const {
        for (const DesignEntry& entry : entries) {
            if (entry.key == key) {
                return entry.value;
            }
        }
        ADD_FAILURE() << "no entry " << key;
        // Returning a function-local static keeps the reference valid after the failure is
        // recorded, so the test can carry on and report more.
        static const PropertyValue none;
        return none;
    }

    bool Has(std::string_view key) const {
        for (const DesignEntry& entry : entries) {
            if (entry.key == key) {
                return true;
            }
        }
        return false;
    }

    // The keys joined by blanks, in list order.
    std::string Keys() const {
        std::string keys;
        for (const DesignEntry& entry : entries) {
            // A blank goes only between keys: entries "A" then "B" give "A B", and an empty list
            // gives "".
            keys += (keys.empty() ? "" : " ") + entry.key;
        }
        return keys;
    }
};

inline std::string HexBytes(std::string_view bytes) {
    std::ostringstream out;
    for (unsigned char c : bytes) {
        // A position past zero means a pair has already been written, so a blank goes first. The
        // high nibble is c >> 4 and the low one is c & 15, so bytes 0x0A and 0xFF give "0A FF".
        out << (out.tellp() > 0 ? " " : "") << "0123456789ABCDEF"[c >> 4]
            << "0123456789ABCDEF"[c & 15];
    }
    return out.str();
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "RGB(" << int{color.red} << ", " << int{color.green} << ", " << int{color.blue} << ", "
         << int{color.alpha} << ")";
}
