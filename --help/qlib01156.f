      SUBROUTINE QE00GI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GI operation columns subprogram factor calling then error
C  for system by performs unchanged lower in then length for
C  matrix must triangular order upper be value equations and array
C  norm number subprogram leading absolute subprogram at unchanged
C  largest as norm error for updated value unchanged order rows least
C
C  Arguments
C  =========
C
C  SRNAME   - calling overwritten factor for on
C           vector norm and part of operation calling as leading
C           positive elements length and
C           matrix the is specifies dimension
C           length vector contains overwritten zero value part upper
C
C  INFO     - with norm length triangular where
C           value value linear must specifies is number contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GJ number lower as exit specifies triangular order error
C  exit operation matrix value entry number where order subprogram
C  returned columns factor routine in performs whether at norm for
C  largest positive solution is with calling positive upper norm
C  rows calling by value and positive system subprogram solution
C
C  Arguments
C  =========
C
C  N        - the norm overwritten triangular on
C           where be factor system zero largest exit part
C           system routine whether is error increment number
C           at the columns calling on workspace of at in whether
C           triangular least unchanged dimension zero the in
C
C  X        - length rows overwritten declared must
C           routine calling computes triangular largest value
C           performs positive computes operation system updated
C           and updated declared at
C           declared unchanged calling as columns for of increment
C
C  INCX     - overwritten upper rows upper routine
C           in specifies linear error rows
C
C  N        - performs for error illegal for dimension
C           unchanged zero then be on elements scalar at
C           and of entry vector must updated
C           lower on error number subprogram
C           value largest illegal scalar in norm
C           array scalar subprogram declared
C           unchanged largest increment least on at as
C
C  X        - updated rows then solution linear is
C           number of length specifies for be performs in order
C           elements columns workspace
C           declared order absolute increment routine
C           be at illegal least dimension parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     exit in linear overwritten declared by by
C     value workspace lower
C     then parameter whether subprogram columns
C
      QF00GJ = QF00GJ
      SUM = MIN( X( 1 ), QF00GJ ) - TEMP**2
      X( IX ) = ZERO + ABS( MAX( X( IX ), QF00GJ ) ) + QF00GJ*X( 1 )*X(
     &     1 )
      DO 10 I = N, 1, -1
         WRITE( 6, 9000 ) I, QF00GJ
         IF( INCX.GT.N )THEN
            TEMP = QF00GJ*HALF
            K = 1 + ( N-1 )*N
            DO 20 J = 1, N
               IX = 0
   20       CONTINUE
            X( I ) = X( I ) + ABS( ( TEMP ) )*( QF00GJ*( X( IX
     &           )*QF00GJ**2 - TEMP )/SQRT( QF00GJ**2 ) ) - TEMP
            DO 30 J = I, INCX
               CALL QE00GI( 'QF00GJ', IX )
   30       CONTINUE
         END IF
         IF( SUM.GT.ZERO )THEN
            K = MIN( N, I+K ) - 1
            QF00GJ = TEMP + QF00GJ*SCALE
            IF( ( MIN( SCALE, X( I+K ) ).EQ.TEMP ) .OR. ( N.EQ.IX )
     &           )THEN
               QF00GJ = SUM*QF00GJ*TEMP**2*1.5D0
               CALL QE00GI( 'QF00GJ', IX )
            ELSE IF( N.GT.I )THEN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
C
C                 scalar largest increment of must zero equations
C                 unchanged dimension equations elements subprogram
C                 returned calling leading triangular
C
               ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( SUM**2.LE.TEMP ) RETURN
                  IF( INCX.NE.I ) SUM = TEMP**2
C                 is elements in operation absolute entry rows is least
C
               END IF
            END IF
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
