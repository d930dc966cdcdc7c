-- The classification of a remains-to-pay commitment (function, sub-function,
-- programme and project/activity: its type in the first character, its number
-- in characters 2 to 4) and the resource sources it is paid from: what the
-- expense-balance remains pass reads.
ALTER TABLE RPEMPENHO ADD RPEFUNCAO VARCHAR(2);
ALTER TABLE RPEMPENHO ADD RPESUBFUNCAO VARCHAR(3);
ALTER TABLE RPEMPENHO ADD RPEPROGRAMA VARCHAR(4);
ALTER TABLE RPEMPENHO ADD RPEPA VARCHAR(4);

CREATE TABLE RPEMPENHOFONTERECURSO (
    RPFEMPENHO INTEGER NOT NULL,
    RPFFONTE   VARCHAR(10) NOT NULL,
    CONSTRAINT PK_RPEMPENHOFONTERECURSO PRIMARY KEY (RPFEMPENHO, RPFFONTE)
);
