-- Sources and uses of the multi-year plan's funds (annex IV): codes below
-- "30" are sources, from "30" on uses; read only here.
CREATE TABLE APLICACAO (
    APLCOD    VARCHAR(2) NOT NULL,
    APLNOME   VARCHAR(60),
    APLVALOR1 NUMERIC(18,2),
    APLVALOR2 NUMERIC(18,2),
    CONSTRAINT PK_APLICACAO PRIMARY KEY (APLCOD)
);
