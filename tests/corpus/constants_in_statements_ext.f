C     CONSTANTS THAT HOLD THE CHARACTERS OF STATEMENT STRUCTURE: AN =, A
C     PARENTHESIS, A COMMA, A SLASH OR AN ASTERISK INSIDE A HOLLERITH OR
C     A DOUBLE-QUOTED CONSTANT CHANGES NOTHING OF HOW A STATEMENT READS.
      SUBROUTINE SYMTAB(N)
      INTEGER N,ISYM(6),I,K
      CHARACTER*4 NAMES(3),C
      INTEGER EQ,EQ2(2),PAIR(2),OPEN
      DATA EQ / 4H=   /
      DATA EQ2 / 4H=   , 4HAB   /
      DATA PAIR / 4H(A,B, 2H*/ /, OPEN /1H(/
      DATA NAMES / "A=B", "(,)", "X*Y" /
      DATA ISYM / 1H=, 1H(, 1H), 1H,, 1H/, 1H* /
      DATA C/")=(,"/
      PRINT *, "X=1"
      PRINT *, "F(A,B)=2", 4HP=Q
      CALL SHOW(4H(A,B, "C=D", N)
      CALL SHOW(2H)=, "(", N)
      DO 10 I = 1, N
         IF (C .EQ. ")") GO TO 20
         IF (NAMES(1) .EQ. "A=B") PRINT *, "EQUAL"
         IF (C .EQ. "(") CALL SHOW(I, ")(,", N)
         IF (C .EQ. ")=(,") C="(=)"
   10 CONTINUE
      DO 15 K = 1, 2
         WRITE (*, *) K, "K=1,2"
   15 CONTINUE
   20 RETURN
      END
      SUBROUTINE SHOW(IH,S,N)
      INTEGER IH,N
      CHARACTER*(*) S
      PRINT *, IH, S, N
      END
