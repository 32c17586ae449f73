// Course descriptions for the record's and the progress's unit tests, in the
// form the native build writes (course.txt): the module's seven quizzes as
// they stand, and the same course with a quiz added or taken out, as an
// author would change it.  The browser tests use the built course instead.
import { parseCourse } from '../site/record.js';

export const SEVEN_TEXT = `acmodule-course 1
# Written by the build from acmodule's page table and quiz catalogue.
first 10
last 760
main 320 5 capacitor impedance
main 340 5 inductor impedance
main 360 5 capacitor crossover frequency
main 380 5 inductor crossover frequency
main 680 4 harmonics
main 700 4 pink and white noise
main 720 4 transients
remedial 10010 320 5 capacitor impedance
remedial 10030 320 5 capacitor impedance
remedial 11010 340 5 inductor impedance
remedial 11030 340 5 inductor impedance
remedial 12010 360 5 capacitor crossover frequency
remedial 13010 380 5 inductor crossover frequency
remedial 14010 680 4 harmonics
remedial 15010 700 4 pink and white noise
remedial 16010 720 5 transients
record-1 320 340 360 380 680 700 720
`;

export const SEVEN = parseCourse(SEVEN_TEXT);

// Quiz 330 on resonance after 320, with its remedial quiz 10510.
export const ADDED = parseCourse(SEVEN_TEXT
  .replace('main 340 ', 'main 330 4 resonance\nmain 340 ')
  .replace('remedial 11010 ', 'remedial 10510 330 4 resonance\nremedial 11010 '));

// Quiz 340 and its remedial quizzes taken out.
export const WITHOUT_340 = parseCourse(SEVEN_TEXT.split('\n').filter((line) => !/^(main 340|remedial \d+ 340) /.test(line))
  .join('\n'));
