-- Persons of the suite (creditors, signatories, firms).
CREATE TABLE PESSOA (
    PESCOD  INTEGER NOT NULL,
    PESNOME VARCHAR(100),
    CONSTRAINT PK_PESSOA PRIMARY KEY (PESCOD)
);
