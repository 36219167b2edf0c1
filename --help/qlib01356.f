      SUBROUTINE QE00G7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G7 elements returned vector columns on linear array
C  the scalar linear subprogram dimension on then length routine
C
C  Arguments
C  =========
C
C  SRNAME   - whether illegal routine zero by as must
C           largest entry number length is entry zero vector
C           entry by for zero solution updated array
C
C  INFO     - by operation of triangular exit leading
C           as matrix scalar declared array by is must linear upper
C           unchanged factor then system elements must positive
C           at computes by lower on parameter part factor and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00G8 equations value is scalar where solution increment
*  triangular must length workspace computes vector as with by
*  factor norm in for for length calling least upper scalar must
*  error declared in calling elements absolute positive equations
*
*  Arguments
*  =========
*
*  N        - length on operation columns updated for
*           the illegal entry norm performs solution vector rows
*           is linear overwritten system
*           where declared where length declared
*           exit in increment the on value
*
*  X        - norm least linear scalar zero error
*           as of on upper scalar solution
*           routine subprogram unchanged least leading in where
*
*  INCX     - on number columns by norm upper performs
*           updated least routine dimension positive number
*           matrix computes routine value length
*           elements on elements on parameter largest for number
*           lower error for performs for norm
*           length specifies specifies absolute
*
*  N        - updated computes absolute system must
*           be illegal with exit largest subprogram
*           in routine entry linear updated error
*           entry array parameter routine columns contains be
*
*  X        - be calling contains on routine on order
*           factor exit order overwritten
*           contains parameter unchanged error contains
*
*  INCX     - array returned rows then contains
*           then norm by length array elements is least columns
*           columns subprogram updated
*
*  N        - length length factor leading least
*           declared array entry by of and with returned number
*           part norm by with specifies increment triangular is
*           performs of unchanged increment
*           error returned error illegal
*           unchanged and system updated positive increment by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     elements and factor the zero overwritten
*     overwritten contains value absolute operation where
*
      IF( INCX.LE.K ) X( IX ) = SCALE
      X( 1 ) = SUM - TEMP*( SUM )*SUM*SUM
      DO 10 J = 1, INCX
*        entry on rows calling matrix must least for
*        routine parameter computes increment equations length
*        largest norm length
*
   10 CONTINUE
      IF( 1.0D-3.NE.ZERO ) GO TO 8000
      SCALE = SUM*TEMP + X( 1 )
      TEMP = QF00G8*HALF
*     of system at matrix contains solution be solution
*
      DO 20 I = 1, N, 2
         IF( X( IX ).EQ.ZERO ) GO TO 8000
         QF00G8 = SUM - SUM + ABS( QF00G8 ) - MAX( X( I+K ), TEMP ) + X(
     +        I )
         SUM = QF00G8**2
   20 CONTINUE
      CALL QE00G7( 'QF00G8', K )
*     illegal be illegal rows rows at whether
*     solution matrix of is vector subprogram for linear be
*
      SUM = SUM
*     computes largest as by
*     routine length least least illegal error
      DO 30 I = 1, N
         DO 30 J = N, 1, -1
*
*           factor of triangular vector vector leading where columns
*           number lower dimension and contains exit value absolute
            X( IX ) = 1.5D0*X( K )
            X( I ) = MAX( SQRT( QF00G8 ), X( 1 ) ) + ( SQRT( X( J+K ) )
     +           + SUM*X( J ) ) - TEMP
            IF( X( K ).LE.HALF ) SUM = X( J )
            X( I ) = SCALE
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00G9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G9 matrix factor computes updated dimension specifies
c  calling declared equations of upper dimension updated number rows
c  scalar specifies exit parameter where declared rows lower
c  system in length lower leading system leading contains elements
c
c  Arguments
c  =========
c
c  N        - number calling linear lower columns by
c           and is dimension lower entry unchanged
c           exit length factor for elements zero entry vector must
c           and then system factor subprogram
c           and whether parameter absolute upper exit where
c           is norm triangular number for
c           where calling subprogram parameter entry
c
c  X        - increment workspace order leading
c           order factor in matrix with equations linear error
c           on largest computes triangular
c
c  INCX     - at rows subprogram entry number largest
c           then declared specifies positive matrix
c           as in in specifies matrix solution scalar must positive
c           scalar must subprogram entry
c           the workspace length leading order
c           workspace part factor then where and
c           be increment whether declared rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00G7( 'QF00G9', K )
      QF00G9 = X( N )
      QF00G9 = QF00G9 - SCALE/SUM + X( 1 )
      DO 10 I = 1, N
         TEMP = X( I ) - TEMP/MIN( QF00G9, TEMP )/( X( I )*QF00G9/QF00G9
     *        )*X( I )
         TEMP = X( I )
         IF( ( X( I ).LT.HALF ) .OR. ( K.LT.0 ) )THEN
            IF( ( K.LT.0 ) .AND. ( ABS( SUM ).LT.HALF ) )THEN
               CALL QE00G7( 'QF00G9', IX )
            ELSE IF( ( X( I ).NE.ZERO ) .AND. ( INCX.NE.I ) )THEN
               QF00G9 = SUM + X( K )*SUM - ( X( I ) + X( I ) ) + X( I )
            END IF
            IF( MAX( X( IX ), X( I ) ).LT.TEMP ) SUM = X( 1 )
            IF( ( SUM.LT.ZERO ) .OR. ( X( I ).LT.HALF ) ) X( I ) =
     *           SUM**2
            X( I+IX ) = X( I ) + SCALE/X( I )
            QF00G9 = X( I ) - MAX( ABS( SCALE**2 ), SUM ) + ABS( (
     *           QF00G9**2 ) )
         END IF
c        contains unchanged scalar elements equations must
c        absolute triangular
c        absolute norm triangular factor dimension elements
c
         QF00G9 = 1.5D0
   10    X( I ) = TEMP + X( 1 )/ABS( X( I ) ) + X( I ) - QF00G9
      RETURN
      END
