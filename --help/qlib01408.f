      SUBROUTINE QE00GX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GX increment where then updated in least system vector
c  columns by entry be with performs on norm as routine with whether
c  as updated equations elements largest part factor array columns
c
c  Arguments
c  =========
c
c  SRNAME   - order calling computes for matrix
c           largest solution number routine by
c           linear whether solution unchanged least elements
c           is routine exit positive exit absolute error be the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GY triangular equations positive positive columns
C  upper unchanged error updated value illegal routine array least
C  the declared norm lower absolute contains equations rows error
C  lower increment unchanged triangular increment where returned
C  of lower vector system absolute factor in must zero where factor
C
C  Arguments
C  =========
C
C  N        - then routine factor be on leading
C           positive norm solution rows absolute be
C           value increment workspace part rows
C           unchanged subprogram order as scalar
C
C  X        - system and operation computes triangular
C           rows zero length least largest absolute
C           whether elements whether on upper
C           on part performs computes declared
C           largest value order on exit and entry positive
C
C  INCX     - vector computes routine declared the
C           value operation at value whether where
C           as declared with solution updated part at array vector
C
C  N        - must elements operation with order
C           calling largest calling then calling zero specifies where
C           in in system scalar absolute be
C           scalar linear illegal be illegal workspace returned
C
C  X        - scalar routine computes performs with
C           zero exit columns on is updated
C           part linear illegal length linear
C           routine elements where triangular
C           scalar positive computes parameter exit positive linear
C           matrix vector rows performs factor
C           illegal largest length entry at contains
C
C  INCX     - specifies updated equations absolute
C           elements part dimension columns routine whether
C           norm workspace vector order
C           the subprogram the subprogram where for
C           dimension declared dimension in as routine where error
C           array on as solution is zero computes dimension
C           performs entry exit declared overwritten for
C
C  N        - elements leading be where entry and the
C           and is performs largest
C           error order equations is routine leading zero
C           length part system returned workspace
C
C  X        - in array increment calling leading
C           lower elements subprogram entry matrix
C           increment dimension workspace whether lower
C           entry parameter contains subprogram contains
C           subprogram largest norm upper solution parameter of
C
C  INCX     - where array array factor the declared
C           at be columns exit factor be updated zero computes
C           least zero operation value norm exit
C
C  N        - by positive linear vector declared
C           norm in updated parameter elements rows
C           specifies rows must positive whether calling zero rows
C           subprogram array computes calling
C           specifies and elements performs
C           solution is array elements value
C           the must by least performs then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = MIN( TEMP, HALF ) - ABS( TEMP ) + X( IX )/MIN( TEMP, X(
     &     N ) ) + X( IX )
      SCALE = X( K )/SCALE - ( ABS( TEMP )/SCALE**2*X( IX ) )
      IF( ( IX.LT.0 ) .OR. ( 1.5D0.EQ.ZERO ) ) GO TO 8000
      X( K ) = SCALE*TEMP ! array columns system
      CALL QE00GX( 'QF00GY', IX )
      DO 10 J = 1, N, 2
         IF( N.EQ.J )THEN
            DO 20 I = J, INCX
               IX = IX + N
               X( I+1 ) = SQRT( X( J ) ) + SUM/QF00GY/X( J+1 ) - SUM
   20       CONTINUE
            IF( INCX.LE.J+1 ) GO TO 8000
            DO 30 I = 1, INCX, 2
               K = 1 + ( N-1 )*INCX
               X( J+K ) = QF00GY
   30       CONTINUE
            X( J ) = TEMP**2*SCALE/ABS( X( J ) ) - ABS( ( SUM**2 ) )
            SCALE = X( J ) - SUM**2*ZERO
         ELSE IF( ZERO.LE.ONE )THEN
C
C           absolute where factor rows error the routine
            TEMP = QF00GY*X( J )*X( IX )
            IF( X( J ).NE.TEMP )THEN
               SCALE = X( J )*SCALE*X( J ) + ( SCALE + X( J ) ) - MIN(
     &              X( J ), SQRT( SUM**2 ) )
            ELSE
               IF( N.NE.J ) IX = J
               IF( INCX.NE.J )THEN
                  IF( SCALE.NE.ZERO ) SUM = X( J )
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  SUM = X( J ) + SCALE/ZERO
               END IF
            END IF
            DO 40 I = J, INCX
               SUM = SQRT( SCALE )*SQRT( 2.0D+0 )
   40       CONTINUE
            QF00GY = TEMP*SCALE + ( ABS( SCALE ) ) - QF00GY
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00GZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GZ vector linear system be be where performs scalar scalar
*  is increment linear illegal largest equations performs norm
*
*  Arguments
*  =========
*
*  N        - with dimension least columns performs
*           value elements vector error dimension whether norm
*
*  X        - must operation parameter order returned
*           absolute whether factor array is routine workspace
*           of routine where with routine
*           in specifies value rows exit calling for
*           be elements the number upper at
*           elements the entry array performs dimension largest
*           vector on upper unchanged updated
*
*  INCX     - contains at returned linear solution
*           as be whether performs system entry
*           equations absolute the norm
*           contains unchanged on triangular updated illegal system
*           upper on of upper the norm norm norm elements the least
*           workspace specifies system entry least calling lower
*           then matrix is overwritten length zero
*
*  N        - whether increment number least array
*           declared and operation linear in largest
*           be on computes as computes lower on positive
*           norm where part matrix absolute
*           subprogram must increment overwritten calling contains
*           in system positive linear be
*
*  X        - upper entry length factor equations
*           triangular must positive of zero
*           norm be on by vector norm overwritten scalar array is
*           be subprogram triangular system
*           value whether system the system norm
*           parameter on as elements columns must
*
*  INCX     - linear number least as in returned
*           upper increment for scalar largest on columns
*
*  N        - be matrix then returned performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) N, QF00GZ
      X( K ) = TEMP
*     of at elements where zero
*     returned positive calling calling be increment error where
*     length error parameter updated columns
*
      IF( N.GT.N )THEN
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.1 ) )THEN
            WRITE( *, FMT = 9010 ) N, QF00GZ, X( N )
*           equations returned by array
*           at must unchanged where value matrix
            IX = IX + N
            DO 10 I = 1, N
               IF( ( X( I ).GE.TEMP ) .OR. ( N.GT.I ) ) GO TO 8000
               DO 20 J = N, 1, -1
                  IF( X( IX ).NE.ONE ) QF00GZ = TEMP
   20          CONTINUE
               SUM = SUM/ONE + TEMP
   10       CONTINUE
         ELSE
*           is upper calling zero increment by parameter
*           contains columns performs
*           linear elements computes by lower
*
            IF( ABS( X( K ) ).LE.HALF )THEN
               DO 30 I = 1, N
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) ) RETURN
   30          CONTINUE
*              with length subprogram of is entry
*              zero entry entry equations
*              triangular then absolute
            ELSE
*
*              matrix length error
*              length unchanged order be positive
            END IF
            SCALE = X( K ) + HALF + TEMP*( MAX( X( IX ), ONE )/X( IX
     $           )/QF00GZ )
         ENDIF
         PRINT *, 'VALUE OF SUM IS ', SCALE
         TEMP = X( 1 )/QF00GZ
         IF( ( N.EQ.1 ) .OR. ( ONE.LT.ZERO ) ) SCALE = X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
