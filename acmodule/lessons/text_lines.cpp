// Every line of text the module shows, already broken into screen lines: the
// lesson and demonstration blocks in page order along the course, then the
// questions of all quizzes, then their choices. A block is the run of lines
// its page row names; blocks follow each other with no gap and share nothing,
// so the congratulation text is stored once for every page that shows it.
// Leading blanks are drawn, and every blank counts towards a panel's width.

#include "lessons/text_lines.h"

// Holds the module's wording as one flat array of string literals, where a block is found only by
// the index of its first line and its number of lines. The number in brackets above each block is
// that index: the first block fills 0 to 5, so the next starts at 6 and, with five lines, the
// third at 11. Adding or removing a line therefore shifts every later block, and the positions
// that refer to them must move too. A dropped comma has the same effect, because adjacent literals
// join into one. With too few entries for TEXT_LINE_COUNT, the tail is null pointers; too many
// won't compile.
const char* const text_lines[TEXT_LINE_COUNT] = {
    // 10 (0): module introduction
    "  Welcome to the third module of the Ohmicor course",
    "from KOV.  This module takes the course on from DC into",
    "AC circuits.  It brings in the parts whose behaviour",
    "depends on frequency, the capacitor and the inductor,",
    "shows how they shape audio signals, and ends with a",
    "first look at spectral analysis.",
    // 20 (6): recap of module one (DC)
    "  In the first module you worked with DC circuits, with",
    "voltage, current and resistance, and how Ohm's law ties",
    "the three together.  In those circuits the voltages and",
    "currents stayed constant.  Nothing changed with time, so",
    "the frequency of a signal never mattered at all.",
    // 30 (11): recap of module two (AC)
    "  The second module brought in quantities that change",
    "with time: alternating voltages and currents, the sine",
    "wave, its frequency and its amplitude.  Now we put the",
    "two ideas together and meet those components whose value",
    "depends on the frequency of the signal.",
    // 40 (16): resistance independent of frequency
    "  Start with the part you already know.  A resistor of",
    "100 ohms opposes a current with 100 ohms, whether that",
    "current is DC, a 60 Hz hum or a 10,000 Hz tone.",
    "Its resistance does not change with frequency: the same",
    "voltage drives the same current at every frequency.",
    // 42 (21): capacitor construction, dielectrics
    "  A capacitor is two conducting plates, kept",
    "apart by a thin layer of insulating material",
    "called the dielectric.  Capacitors are named",
    "after their dielectric, so a polypropylene",
    "capacitor has a polypropylene film between its",
    "plates.  The picture lists several common types.",
    // 44 (27): uses of capacitors
    "  Capacitors do three jobs in audio equipment.  In",
    "the power supply of an amplifier, large capacitors",
    "store energy and keep the supply voltage steady.",
    "Between two stages a capacitor blocks DC: the DC",
    "voltage of one stage cannot reach the next, while",
    "the signal passes.",
    "Capacitors also make a circuit frequency selective,",
    "as in crossovers, the topic of this module.",
    // 50 (35): capacitor impedes current; symbol
    "  A resistor treats all currents alike, but a capacitor",
    "is different.  It opposes an alternating current by an",
    "amount that depends on how fast that current alternates,",
    "its frequency.",
    "The picture shows the symbol used for a capacitor in",
    "circuit diagrams.  Older books call it a condenser.",
    // 60 (41): the word impedance; capacitor formula
    "  A resistance that depends on frequency is called an",
    "impedance, and its symbol is Z.  Resistance is just the",
    "case of an impedance that stays the same at every",
    "frequency.  The impedance of a capacitor is given by the",
    "formula shown, where f is the frequency in hertz and C",
    "is the capacitance in farads.",
    // 70 (47): reading the capacitor formula
    "  Now read the formula.  At DC the frequency f is zero,",
    "so the bottom of the fraction is zero and the impedance",
    "is infinite: no DC current flows through a capacitor.",
    "As the frequency rises the bottom of the fraction grows",
    "and the impedance falls.  The higher the frequency, the",
    "more easily the current flows.",
    // 80 (53): farads, microfarads, picofarads
    "  Capacitance is measured in farads.  One farad is a",
    "very large capacitance, so the values in real circuits",
    "are given in microfarads and picofarads, as shown.",
    "A one farad capacitor would take a forklift to move it.",
    "Most audio capacitors are given in microfarads.",
    // 90 (58): inductor and its impedance formula
    "  The second component whose impedance depends on",
    "frequency is the inductor.  Its impedance is given by",
    "the formula shown, taking the inductance L in henries.",
    // 92 (61): inductor construction
    "  An inductor is a coil of insulated wire, wound on a",
    "core.  The core may be air, or a magnetic material",
    "such as iron or ferrite.",
    "The inductance depends on the number of turns in the",
    "coil and on the material of its core.  More turns",
    "give more inductance, and so does a magnetic core.",
    // 94 (67): ideal inductors for now
    "  For now we treat every inductor as ideal.  A real",
    "coil has some resistance of its own, its core can",
    "saturate, and it can handle only so much power.  These",
    "limits come later in the course.",
    // 100 (71): inductor as inverse of capacitor
    "  The inductor behaves as the inverse of the",
    "capacitor.  Its impedance is zero at DC, and then it",
    "rises in step with the frequency: double the",
    "frequency and you double the impedance.",
    // 110 (75): henries and millihenries
    "  Inductance is measured in henries.  The henry is a",
    "fairly large unit.",
    "So the inductance of an audio coil is usually given in",
    "millihenries, thousandths of a henry, as shown.",
    // 120 (79): frequency-sensitive circuits
    "  Combined with resistors, capacitors and inductors make",
    "circuits that treat each frequency differently.  You",
    "will find such frequency sensitive circuits all through",
    "audio: tone controls, crossovers, filters and equalizers",
    "are four of them.",
    // 130 (84): series RC as voltage divider
    "  A resistor and a capacitor in series across a source",
    "of voltage E and frequency f form a voltage divider,",
    "just as two resistors would.  Part of E appears across",
    "the resistor as Vr, the rest across the capacitor as Vc.",
    "Each takes a share in proportion to its impedance, and",
    "since the capacitor's impedance changes with frequency,",
    "so do the shares.",
    // 140 (91): example values 100 uF, 4 ohms
    "  Now we give the parts values: a capacitor of 100 uF",
    "and a resistor of 4 ohms, about the impedance of a small",
    "speaker.  With these values we can work out how the",
    "voltage E divides at a few frequencies, starting at the",
    "lowest of all.",
    // 150 (96): RC divider at 0 Hz
    "  Start at 0 Hz, which is DC.  The formula gives the",
    "capacitor an infinite impedance, so it acts as an open",
    "circuit and no current flows.",
    "With no current there is no voltage across the",
    "resistor.  Vr is zero, and all of the voltage E stands",
    "across the capacitor.",
    "At DC the capacitor takes all and the resistor nothing.",
    // 160 (103): RC divider at 100 Hz
    "  At 100 Hz the formula gives the capacitor an",
    "impedance of 15.92 ohms.  Together with the resistor's",
    "4 ohms that makes 19.92 ohms.",
    "The resistor's share is 4 / 19.92, so Vr is 0.2 times",
    "the input voltage E, and the capacitor takes the other",
    "0.8 times E.",
    "Most of the voltage is still left across the capacitor.",
    // 170 (110): RC divider at 1000 Hz
    "  At 1000 Hz the capacitor's impedance has fallen to",
    "1.59 ohms.  The resistor's share is now 4 / 5.59.",
    "So Vr is 0.72 times the input voltage and Vc is 0.28",
    "times the input.  Now the resistor has most of the",
    "voltage.",
    "Ten times the frequency gave one tenth of the impedance.",
    // 180 (116): RC divider at 10,000 Hz
    "  At 10,000 Hz the capacitor's impedance is only .1592",
    "ohms, and the resistor gets 0.96 times the input.",
    "Only 0.04 times the input is left across the capacitor.",
    "At high frequencies the capacitor approaches a short",
    "circuit, and nearly all of E reaches the resistor.  That",
    "is just the opposite of DC.",
    // 190 (122): resistor as speaker: weak lows
    "  Now suppose the 4-ohm resistor is really a speaker.",
    "Its voltage, Vs in the picture, is what we called Vr.",
    "From what we have just worked out, Vs is very low at low",
    "frequencies, so the speaker plays little of the bass.",
    "The middle and high frequencies get most of the voltage.",
    "A full-range speaker fed this way sounds thin.",
    // 200 (128): capacitor blocks lows
    "  In other words, the capacitor blocks the low",
    "frequencies from the speaker and lets the higher",
    "frequencies through.  The higher the frequency, the",
    "smaller the capacitor's impedance becomes, and the more",
    "of the signal reaches the speaker.",
    // 210 (133): high-pass network, simple crossover
    "  A circuit that passes the highs and blocks the lows",
    "is called a high-pass network.",
    "Feed a tweeter through a capacitor and it gets the",
    "treble while it is kept safe from the bass, which could",
    "damage it.  This is the simplest crossover network",
    "there is.",
    // 220 (139): inductor in place of capacitor
    "  Now the inductor takes the place of the capacitor.",
    "Use the formula for the inductor to work out the speaker",
    "voltage at DC, at low and at high frequencies.",
    "Then compare the results with those for the capacitor.",
    // 230 (143): low-pass network
    "  You will have found the opposite result.  The inductor",
    "passes the low frequencies and blocks the high ones.",
    "This is a low-pass network.  It too can serve as a",
    "simple crossover network, the one that feeds the woofer,",
    "which should get the bass but not the treble.",
    // 240 (148): equal voltages at the crossover
    "  Between the lows and the highs there is one frequency",
    "at which the capacitor's impedance equals the",
    "resistance.  There the two voltages are equal, each one",
    "half of the input voltage.  Which frequency that is, you",
    "will see shortly.",
    // 250 (153): power at half voltage; P = I x E trap
    "  At that frequency the resistor has half of the input",
    "voltage.  Power goes with the square of the voltage, so",
    "the resistor dissipates a quarter of the power it would",
    "get from the full input.",
    "Now for a trap.  The same current flows through the",
    "capacitor, with the other half of the voltage across it.",
    "If you apply P = I x E to it, the capacitor seems to",
    "dissipate another quarter.  That would be wrong.",
    // 270 (161): store, not dissipate
    "  An ideal capacitor or an ideal inductor dissipates no",
    "power at all.  It stores energy during one part of each",
    "cycle and gives it back to the circuit during the next",
    "part.",
    "Only the resistors in a circuit dissipate power,",
    "turning it into heat or, in a speaker, into sound.",
    // 280 (167): why is beyond this module
    "  Why this is so is beyond the scope of this module, and",
    "a later module returns to it.",
    "For now, just remember the difference between the two:",
    "capacitors and inductors store energy, while resistors",
    "dissipate it.",
    // 290 (172): crossover frequency formulas
    "  The crossover frequency of a network is the frequency",
    "at which the power in the resistor, our speaker, has",
    "fallen to half of its full value.",
    "The formulas for the high-pass and the low-pass networks",
    "are shown.  R is in ohms, C in farads and L in henries.",
    "Both formulas give f in hertz.",
    // 300 (178): solving for component values
    "  Turned around, the same formulas give the value of",
    "the part you need for any wanted crossover frequency f:",
    "C = 1 / (2.6038 x R x f) for the capacitor, and",
    "L = R / (15.162 x f) for the inductor.",
    "C comes out in farads and L in henries.",
    // 305 (183): half power, not half voltage
    "  So remember: the crossover frequency is the half-power",
    "point, where the resistor still has about 0.707 times",
    "the input voltage.  It is not the half-voltage point we",
    "found first.",
    // 310 (187): more crossovers later
    "  More complex crossover networks follow in the module",
    "about speakers, later in the course.",
    // 10000 (189): wrong answer: capacitor example 1
    "  You have chosen an incorrect answer.  The",
    "formula shown gives the correct answer, 3.18 ohms.",
    "Check the capacitor value: 50 microfarads is",
    "0.00005 farads, not 50 farads.",
    "Another example follows.",
    // 10020 (194): wrong answer: capacitor example 2
    "  You have chosen an incorrect answer.  Practise these",
    "calculations: a scientific calculator makes them easier.",
    "Remember that a microfarad is one millionth of a farad,",
    "so 2 microfarads is 0.000002 farads.",
    "One more example follows.",
    // 10040 (199): wrong answer: capacitor worked example
    "  You have chosen an incorrect answer.  Please follow",
    "the worked calculation shown, one step at a time.",
    "Then review the lessons.",
    // 330 (202): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 11000 (204): wrong answer: inductor example 1
    "  You have chosen an incorrect answer.  The right",
    "answer is 12.57 ohms, as the formula shows.",
    "Check the inductor: 2 millihenries is 0.002 henry,",
    "not 2 henries.",
    "Another example follows.",
    // 11020 (209): wrong answer: inductor example 2
    "  You have chosen an incorrect answer.  Practise these",
    "calculations: a scientific calculator makes them easier.",
    "Remember that one millihenry is a thousandth of a henry,",
    "so 0.5 millihenry is 0.0005 henry.",
    "One more example follows.",
    // 11040 (214): wrong answer: inductor worked example
    "  You have chosen an incorrect answer.  Please follow",
    "the worked calculation shown, one step at a time.",
    "Then review the lessons.",
    // 350 (217): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 12000 (219): wrong answer: high-pass problem
    "   You have chosen an incorrect answer.  Use the formula",
    "shown for the crossover frequency of a high-pass",
    "network.  Another problem follows.",
    // 12020 (222): wrong answer: high-pass worked answer
    "  You have chosen an incorrect answer.  The formula",
    "shows how the answer is found, step by step.",
    "Now review the crossover lessons.",
    // 370 (225): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 13000 (227): wrong answer: low-pass problem
    "   You have chosen an incorrect answer.  Use the formula",
    "shown for the crossover frequency of a low-pass network.",
    "Another problem follows.",
    // 13020 (230): wrong answer: low-pass worked answer
    "  You have chosen an incorrect answer.  The formula",
    "shows how the answer is found, step by step.",
    "Now review the crossover lessons.",
    // 390 (233): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 392 (235): announces a demonstration
    "So far you have worked out the impedances by hand.",
    "Now the computer will do the calculating for you.",
    "The aim is not the arithmetic but a feel for the link",
    "between frequency and impedance.",
    "Watch how the numbers change as the frequency changes.",
    "Try as many frequencies as you like.",
    // 394 (241): how the capacitor demonstration works
    "On the next screen F1 and F2 change the frequency.  The",
    "voltmeter shows the voltage across the resistor, and",
    "the impedance of the capacitor is shown beside it.",
    "Press F10 when you are done.",
    // 396 (245): key legend of the capacitor demonstration
    // the last legend line is padded to the width of the two above it
    "F1 increases the frequency",
    "F2 decreases the frequency",
    "F10 exits                 ",
    // 397 (248): same experiment with an inductor
    "Now try the same experiment with an inductor.",
    "Its impedance changes the opposite way: it",
    "grows as the frequency goes up.",
    "Watch what the voltmeter does.",
    // 398 (252): how the inductor demonstration works
    "On the next screen F1 and F2 again change the",
    "frequency.",
    "The voltmeter shows the voltage across the",
    "resistor, and the impedance Z of the inductor is",
    "shown beside it.",
    // 399 (257): key legend of the inductor demonstration
    "F1 : increases frequency",
    "F2 : decrease frequency",
    "F10 : exits",
    // 400 (260): RC and RL networks in applications
    "  As you have seen, RC and RL networks respond",
    "differently to different frequencies.  That makes them",
    "useful in a great many applications.",
    "The next pages show a few of them, starting with the",
    "tone control.",
    // 410 (265): RC network feeding an amplifier
    "  Here an RC network feeds the input of an amplifier.",
    "The capacitor and the resistor form a divider as",
    "before, and the amplifier amplifies the voltage across",
    "the resistor.",
    "The arrow through the resistor marks it as variable: it",
    "is a potentiometer, whose value is set by turning a",
    "knob, like the tone knob on an amplifier.",
    // 420 (272): crude tone control
    "  Turning the knob changes the resistance, and with it",
    "the crossover point.  A larger resistance gives a lower",
    "crossover frequency, which lets more of the bass through",
    "to the amplifier.",
    "This makes a crude but simple tone control.",
    // 430 (277): switch across the capacitor: filter
    "  Now a switch is placed across the capacitor.  When the",
    "switch is closed it shorts out the capacitor, and every",
    "frequency reaches the amplifier.",
    "When the switch is open the capacitor is back in the",
    "circuit, which then works as a filter that blocks the",
    "lows.",
    // 440 (283): same with an inductor
    "  Circuits like these can also be built from an inductor",
    "and a resistor.  With the inductor they act on the high",
    "frequencies instead.",
    // 450 (286): bandpass filter circuit
    "  Here a capacitor, an inductor and a resistor are all in",
    "series with the source E, and the output Er is taken",
    "across the resistor.",
    "The capacitor blocks the low frequencies and the inductor",
    "blocks the high frequencies.  Only a band of frequencies",
    "in between gets through.",
    "This circuit is called a bandpass filter.",
    // 455 (293): bandpass response curve
    "Plotting the output voltage against frequency gives",
    "the frequency response curve of the filter.",
    "The curve peaks over the band of frequencies that the",
    "filter passes and falls away on either side.",
    "The midrange driver of a speaker is fed this way.",
    "We meet this idea again with real time analysers.",
    // 460 (299): not a filter-design course
    "  Filter design is a subject of its own, and this is",
    "not a course in it.",
    "What counts here is how capacitors and inductors shape",
    "the frequency response of a circuit, and why that",
    "matters in audio.",
    "The next pages explain just what frequency response is.",
    // 470 (305): signals as sums of sines (recap)
    "  Recall from the last module that any sound signal can",
    "be seen as a combination of sine waves.",
    "That is why audio equipment is tested with sine waves,",
    "one frequency at a time.",
    // 480 (309): Fourier and frequency response
    "  Any signal, however complex, can be built up as a sum",
    "of sine waves of different frequencies, amplitudes and",
    "phases.  The idea goes back to Fourier.",
    "So if we know how a circuit treats a single sine wave at",
    "every frequency, which is its frequency response, we",
    "know how it treats any signal.",
    "We take the signal apart into sine waves, see what the",
    "circuit does to each, and add the results back together.",
    // 490 (317): musical notes contain multiples
    "  Even a single musical note is such a sum.  The A",
    "that a piano plays is not a pure sine wave at 440 Hz.",
    "It is a sine wave at 440 Hz together with sine waves",
    "at whole number multiples of that frequency, each with",
    "an amplitude of its own.",
    "The mix of those multiples is what makes a piano sound",
    "like a piano.",
    // 500 (324): fundamental and harmonics
    "  These multiples are called harmonics, and the lowest",
    "frequency of the note is its fundamental.",
    "For the piano A the fundamental is 440 Hz, with",
    "harmonics at 880 Hz, 1320 Hz, 1760 Hz, and so on.",
    "The picture lists the first ones, with their multiples.",
    // 510 (329): numbering of harmonics
    "  Harmonics are numbered by their multiple.",
    "A frequency of twice the fundamental is the second",
    "harmonic, and three times the fundamental is the third.",
    "The fundamental itself is counted as the first harmonic.",
    "So the fourth harmonic of 440 Hz is 4 x 440 = 1760 Hz.",
    // 520 (334): even and odd harmonics
    "  Harmonics at even multiples of the fundamental are",
    "called even harmonics: here 880 and 1760 Hz.",
    "The odd harmonics of 440 Hz fall on odd multiples, such",
    "as 1320 and 2200 Hz.",
    // 530 (338): amplitude, frequency, phase
    "  Every sine wave has three properties: its",
    "amplitude, its frequency and its phase.",
    "By combining sine waves of the right amplitudes,",
    "frequencies and phases, you can build up any signal.",
    "That is what the next program lets you try.",
    // 540 (343): run the companion program now
    "  A separate program, tonweave, combines sine waves and",
    "plots the result on the screen.  You give it the",
    "frequency, amplitude and phase of each wave, up to ten",
    "of them.",
    "Leave this module now and run tonweave to try it for",
    "yourself.  Its instructions are on the disk.",
    // 550 (349): synthesis versus analysis
    "What tonweave did, combining frequencies into one",
    "signal, is called frequency synthesis.",
    "Going the other way, splitting a signal into the",
    "frequencies it contains, is known as harmonic analysis",
    "or spectral analysis.",
    // 560 (354): measuring frequency response
    "  Spectral analysis lets us measure the frequency",
    "response of an amplifier.  Feed its input a signal that",
    "has equal energy at all frequencies.",
    "Then measure the level of every frequency at the output.",
    "Whatever is not flat was added by the amplifier: the",
    "result is its frequency response.",
    // 570 (360): white and pink noise
    "  Two test signals with energy at all frequencies are",
    "in common use: white noise and pink noise.",
    "Both sound like the hiss between two FM radio stations,",
    "but they differ in how their energy is spread across",
    "the frequencies.",
    // 580 (365): white noise: equal-width bands
    "  White noise has equal energy in bands of equal width.",
    "The band from 80-100 Hz holds as much energy as the band",
    "from 1000-1020 Hz, since each band is 20 Hz wide.",
    "A band of the same width holds the same energy, no",
    "matter where it lies.",
    "So the higher octaves hold far more energy.",
    // 590 (371): pink noise: equal-ratio bands
    "  Pink noise has equal energy in bands of equal ratio,",
    "such as the octave, where the top frequency is twice the",
    "bottom one.",
    "The octave from 50-100 Hz holds as much energy as the",
    "octave from 1000-2000 Hz.",
    // 600 (376): ear is logarithmic: use pink
    "  We hear by octaves, so pink noise sounds even to the",
    "ear, and it is the usual test signal for audio.",
    "Pink noise has less high-frequency energy than white",
    "noise, which sounds bright and hissy by comparison.",
    "The picture compares the two, plotted octave by octave.",
    // 610 (381): spectrum analyser, RTA
    "  The instrument that measures the energy at each",
    "frequency is the spectrum analyser, often called a real",
    "time analyser, or RTA.",
    "Here it measures an amplifier fed with pink noise from",
    "a noise generator.",
    // 620 (386): analyser filters and display
    "  Inside the analyser a row of bandpass filters splits",
    "the signal into bands.  Each filter drives one bar of",
    "the display, which shows the level in its band.",
    "Together the bars show the level against frequency: that",
    "is the frequency response.",
    "A flat row of bars means a flat response.",
    // 630 (392): analysers in a later module
    "  How to use an analyser properly is covered in a later",
    "module of the course.",
    "Here it is enough to know what an analyser shows.",
    // 640 (395): transients defined
    "  One more kind of signal matters in audio: transients.",
    "A transient is a short-lived signal that dies away again",
    "soon after it starts.",
    "Most often it is the start of a sound, such as the",
    "strike of a drum, the pluck of a string or the first",
    "moment of a spoken word.",
    "Transients test how fast a system can respond.",
    // 650 (402): plucked guitar string
    "  A good example is the sharp start of a plucked guitar",
    "string.  The picture shows how such a sound begins",
    "strongly and then dies away.",
    // 660 (405): transients are high frequencies
    "  As you saw with tonweave, quick changes in a signal",
    "come from its high frequencies.  So transients are",
    "brief bursts of high frequencies.",
    "The sharper the start, the higher the frequencies.",
    // 670 (409): doubt about bass transients
    "  So be sceptical of claims about the bass transients",
    "of a subwoofer.",
    "A subwoofer plays only the low frequencies, and",
    "transients are made of high frequencies.",
    "The punch you hear at the start of a kick drum comes",
    "from the upper drivers, the midrange and the tweeter.",
    "The subwoofer adds the weight that follows the attack.",
    // 14000 (416): wrong answer: nth harmonic
    "  You have chosen an incorrect answer.  The nth",
    "harmonic is n times the fundamental.",
    "Thus the 4th harmonic of 1200 Hz is 4 x 1200 = 4800 Hz,",
    "and the 3rd harmonic of 1200 Hz is 3600 Hz.",
    // 14020 (420): wrong answer: nth harmonic, review
    "  You have chosen an incorrect answer.  The nth harmonic",
    "is n times the fundamental: the 3rd harmonic of 500 Hz",
    "is 1500 Hz.  Now review the lessons on harmonics.",
    // 690 (423): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 15000 (425): wrong answer: white vs pink
    "  You have chosen an incorrect answer.  White noise has",
    "equal energy at each frequency.  Pink noise has equal",
    "energy in each octave band.",
    "The two are similar but spread their energy differently.",
    // 15020 (429): wrong answer: white vs pink, review
    "  You have chosen an incorrect answer.  White noise has",
    "equal energy at each frequency, and pink noise has equal",
    "energy in each octave band.",
    "So within an octave white noise has more energy at the",
    "top, because the upper half-octave spans more hertz.",
    "Now review the lessons.",
    // 710 (435): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 16000 (437): wrong answer: transients
    "  You have chosen an incorrect answer.  A transient is a",
    "sharp sound that dies away, such as the attack at the",
    "start of a note.",
    "It is made of the higher frequencies, so it is",
    "reproduced by the high-frequency drivers of a speaker,",
    "the midrange and the tweeter, and not by the woofer or",
    "subwoofer.",
    // 16020 (444): wrong answer: transients, review
    "  You have chosen an incorrect answer.  Remember that a",
    "transient is a sharp sound that dies away, like the",
    "attack at the start of a note.",
    "It is made of the higher frequencies, and it is",
    "reproduced by the high-frequency drivers of the speaker,",
    "not by the woofers.",
    "Now review the lessons.",
    // 730 (451): correct answer
    "  Congratulations!  You have answered the question",
    "correctly.",
    // 740 (453): module completed
    "  You have finished module 3 of the Ohmicor course from",
    "KOV.  Well done.",
    "You now know how capacitors and inductors behave at",
    "different frequencies, and how they shape audio signals.",
    "The next program of the course covers amplifiers.",
    // 750 (458): restart to review
    "  To review this module, run the program again from the",
    "start, and page through it at your own pace.",
    // 760 (460): closing and contact address
    "  Thank you for working through this module with us.",
    "KOV offers a number of other training programs in audio",
    "and electronics.  To hear about them, write or call us",
    "at the address below.",
    "                KOV Educational Products",
    "                2715 Harmon Road, Suite 204",
    "                Springfield, IL 62704",
    "                Phone (217) 555-0193",

    // Quiz questions, in the order of the quiz catalogue.
    // 320 (468): capacitor impedance
    "What is the impedance of a 50 microfarad capacitor at",
    "1000 hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))",
    // 10010 (470): capacitor impedance
    "What is the impedance of a 2 microfarad capacitor at 200",
    "hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))",
    // 10030 (472): capacitor impedance
    "What is the impedance of a 30 microfarad capacitor at",
    "2500 hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))",
    // 340 (474): inductor impedance
    "What is the impedance of a 2 millihenry inductor at",
    "1000 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))",
    // 11010 (476): inductor impedance
    "What is the impedance of a 0.5 millihenry inductor at",
    "200 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))",
    // 11030 (478): inductor impedance
    "What is the impedance of a 10 millihenry inductor at",
    "2500 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))",
    // 360 (480): high-pass crossover frequency
    // the blank after the question mark belongs to the line
    "What is the crossover frequency of a 2-ohm resistor in",
    "series with a 100 microfarad capacitor? ",
    "( f = 1 / ( 2.6038  x  R  x  C ))",
    // 12010 (483): high-pass crossover frequency
    "What is the crossover frequency of a 4-ohm resistor in",
    "series with a 150 microfarad capacitor?",
    "( f = 1 / ( 2.6038  x  R  x  C ))",
    // 380 (486): low-pass crossover frequency
    "  What is the crossover frequency of a 4-ohm resistor in",
    "series with a 10 mH inductor?  ( f = R / ( 15.162  x  L) )",
    // 13010 (488): low-pass crossover frequency
    "What is the crossover frequency of a 2-ohm resistor in",
    "series with a 2 mH inductor?  ( f = R / ( 15.162  x  L) )",
    // 680 (490): harmonics
    "What frequency is the 4th harmonic of 1200 hz?",
    // 14010 (491): harmonics
    "What frequency is the 3rd harmonic of 500 hz?",
    // 700 (492): white and pink noise
    "Which of the following characteristics apply to pink",
    "noise?",
    // 15010 (494): white and pink noise
    "Which of the following characteristics apply to white",
    "noise?",
    // 720 (496): transients
    "Which of the following are characteristics of a",
    "transient signal.",
    // 16010 (498): transients
    "Which of the following are characteristics of a",
    "transient signal?",

    // Quiz choices, the one beside F1 first.
    // 320 (500): capacitor impedance
    "0.003 ohms",
    "0.31 ohms",
    "3.18 ohms",
    "31.8 ohms",
    "314 ohms",
    // 10010 (505): capacitor impedance
    "0.003 ohms",
    "0.398 ohms",
    "2.51 ohms",
    "39.8 ohms",
    "397 ohms",
    // 10030 (510): capacitor impedance
    "0.002 ohms",
    "0.471 ohms",
    "2.122 ohms",
    "21.22 ohms",
    "471 ohms",
    // 340 (515): inductor impedance
    "0.013 ohms",
    "0.08 ohms",
    "0.80 ohms",
    "12.57 ohms",
    "79.58 ohms",
    // 11010 (520): inductor impedance
    "0.001 ohms",
    "0.628 ohms",
    "1.59 ohms",
    "6.28 ohms",
    "1591 ohms",
    // 11030 (525): inductor impedance
    "0.006 ohms",
    "0.157 ohms",
    "6.366 ohms",
    "63.66 ohms",
    "157 ohms",
    // 360 (530): high-pass crossover frequency
    "20 hz",
    "192 hz",
    "500 hz",
    "1920 hz",
    "5000 hz",
    // 12010 (535): high-pass crossover frequency
    "64 hz",
    "166 hz",
    "640 hz",
    "1667 hz",
    "5000 hz",
    // 380 (540): low-pass crossover frequency
    "26 hz",
    "40 hz",
    "260 hz",
    "400 hz",
    "5000 hz",
    // 13010 (545): low-pass crossover frequency
    "66 hz",
    "100 hz",
    "660 hz",
    "1000 hz",
    "5000 hz",
    // 680 (550): harmonics
    "480 hz",
    "3000 hz",
    "4800 hz",
    "6000 hz",
    // 14010 (554): harmonics
    "1000 hz",
    "1500 hz",
    "3000 hz",
    "4500 hz",
    // 700 (558): white and pink noise
    "There is equal energy at each frequency",
    "There is equal energy in each octave band",
    "There is more energy at high frequencies",
    "Pink noise is similar to white noise",
    // 15010 (562): white and pink noise
    "There is equal energy at each frequency",
    "There is equal energy in each octave band",
    "There is more energy at low frequencies",
    "White noise is similar to pink noise",
    // 720 (566): transients
    "The signal dies out",
    "The transient is composed of higher frequencies",
    "The transient is composed of lower frequencies",
    "Transients are primarily reproduced by subwoofers",
    // 16010 (570): transients
    "The transient contains higher frequencies",
    "The transient dies out",
    "The transient contains lower frequencies",
    "Transients are primarily produced by woofers",
    "Transients are sharper sounds during an attack",
};
