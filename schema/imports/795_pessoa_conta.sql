-- The bank accounts of the persons (a person and one of the entity's
-- accounts). The open-data budget rebuild empties it with the persons.
CREATE TABLE PESSOACONTA (
    PECPESSOA INTEGER NOT NULL,
    PECCONTA  INTEGER NOT NULL,
    CONSTRAINT PK_PESSOACONTA PRIMARY KEY (PECPESSOA, PECCONTA)
);
