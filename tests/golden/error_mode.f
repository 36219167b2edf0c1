      SUBROUTINE S
      X = 1 +
   10&  2
      Y = 2
C     NOTE
      END
      PROGRAM P
      Z = 3
      END
