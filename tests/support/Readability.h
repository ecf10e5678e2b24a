// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// How hard an English text is to follow by ear, by the Flesch-Kincaid grade
// and the longest sentence. A plain estimate, by simple rules:
// - a sentence ends at a full stop that is not inside a number ("5.2");
// - a word is a run of letters and digits ("log2" is one);
// - a word's syllables are its groups of vowels (y counting as one), less a
//   silent e at its end, at least one; and one for each digit, as a number
//   takes at least that many when spoken.
struct TReadability {
    int Sentences = 0;
    int Words = 0;
    int Syllables = 0;
    int LongestSentence = 0; // in words

    explicit TReadability(const QString& Text) {
        static const QRegularExpression SentenceEnd(QStringLiteral("\\.(?!\\d)"));
        static const QRegularExpression Word(QStringLiteral("[\\p{L}\\d]+"));
        for (const QString& Sentence : Text.split(SentenceEnd, Qt::SkipEmptyParts)) {
            int InSentence = 0;
            for (auto Match = Word.globalMatch(Sentence); Match.hasNext();) {
                Syllables += SyllablesOf(Match.next().captured().toLower());
                ++InSentence;
            }
            if (InSentence > 0) {
                ++Sentences;
                Words += InSentence;
                LongestSentence = std::max(LongestSentence, InSentence);
            }
        }
    }

    double Grade() const {
        if (Words == 0) {
            return 0.0;
        }
        return 0.39 * Words / Sentences + 11.8 * Syllables / Words - 15.59;
    }

    static int SyllablesOf(const QString& Word) {
        const auto Vowel = [](QChar C) { return QStringLiteral("aeiouy").contains(C); };
        int Count = 0;
        int Letters = 0;
        bool InVowels = false;
        for (const QChar C : Word) {
            if (C.isDigit()) {
                ++Count;
                InVowels = false;
                continue;
            }
            ++Letters;
            if (Vowel(C) && !InVowels) {
                ++Count;
            }
            InVowels = Vowel(C);
        }
        // A silent e: "the" and "be" keep theirs, "size" and "make" do not.
        if (Letters > 2 && Word.endsWith(QLatin1Char('e')) && !Word.endsWith(QLatin1String("le")) &&
            !Vowel(Word.at(Word.size() - 2)) && Count > 1) {
            --Count;
        }
        return std::max(Count, 1);
    }
};
