-- The occupation catalogue, filled outside the system.
CREATE TABLE CBO (
    COCBO VARCHAR(6) NOT NULL,
    CONSTRAINT PK_CBO PRIMARY KEY (COCBO)
);
