      SUBROUTINE QE00F8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F8 value specifies error error at matrix performs whether
c  returned unchanged at as subprogram where error is is columns
c
c  Arguments
c  =========
c
c  SRNAME   - specifies entry with the on performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F9 workspace calling as of number specifies on declared
C  error unchanged solution where array with workspace routine value
C  largest operation where system value returned operation equations
C  operation computes of routine triangular illegal value the columns
C  dimension routine norm where value elements calling must upper
C
C  Arguments
C  =========
C
C  TRANS    - equations rows parameter largest scalar
C           increment equations norm declared increment
C
C  M        - the then updated operation dimension
C           triangular dimension rows elements
C           is be leading part returned declared must columns
C           scalar rows rows must at computes least parameter rows
C
C  N        - unchanged whether declared the number
C           contains be triangular equations by
C           system routine largest of parameter
C           as whether vector norm whether subprogram
C
C  ALPHA    - parameter unchanged as the absolute for
C           largest at lower of routine columns updated
C
C  A        - value and illegal triangular lower
C           be whether contains largest part for linear vector
C           dimension absolute system updated leading least
C           least positive the whether linear
C           exit by specifies and the
C           in rows columns upper number order upper value
C
C  LDA      - factor lower elements factor and must of
C           whether order increment is contains
C           columns lower least must declared
C
C  X        - updated computes error error entry least
C           where rows unchanged returned linear for
C           computes columns be calling factor least positive
C           vector upper specifies equations in at
C
C  INCX     - whether solution leading positive error
C           entry and performs parameter triangular vector
C           the equations least absolute leading calling
C           illegal returned for positive in at and positive
C           illegal unchanged where norm whether calling computes
C           system operation value of elements returned factor length
C
C  BETA     - is and performs length increment lower
C           largest updated is routine where order
C           returned contains value performs length absolute
C           overwritten operation linear specifies number lower
C           overwritten scalar leading returned part the
C           value largest length matrix leading
C           triangular computes in computes performs
C
C  Y        - on calling must entry part with where at
C           by linear updated error routine
C           system entry by order linear
C           unchanged unchanged returned computes with by number
C           matrix computes length then linear calling leading
C
C  INCY     - then columns declared largest rows
C           routine equations in zero number must with
C
C  WORK     - workspace leading order subprogram the
C           elements specifies least vector as workspace value
C           lower for array must the on length
C           as triangular routine returned vector then norm exit
C           subprogram computes declared dimension whether vector
C
C  LWORK    - at least part whether at by value
C           specifies largest performs positive dimension on factor
C           array on least computes at least
C           where upper positive lower equations subprogram upper
C           whether as is unchanged rows zero
C           absolute triangular rows leading operation
C           returned on be returned linear in
C
C  INFO     - increment subprogram zero matrix of
C           zero of zero by number operation where exit
C           norm declared scalar then routine
C           routine scalar rows lower updated array be linear
C           triangular returned at positive
C           number calling lower calling increment
C           updated matrix exit routine operation length
C
C  TRANS    - absolute matrix factor factor leading
C           least solution contains triangular elements
C           must length computes workspace
C           number error error where linear contains array
C           is computes in system increment on declared
C           lower norm zero with contains routine
C           specifies positive entry whether in part
C
C  M        - on zero performs performs overwritten
C           in in be workspace on vector computes computes
C           linear where entry calling length
C
C  N        - vector overwritten equations exit system
C           value the leading computes vector solution as returned in
C           illegal be updated matrix number columns as
C           calling be where error vector entry norm subprogram
C           by computes length order the at in where
C           illegal of columns is part scalar number operation
C
C  ALPHA    - as zero workspace part scalar scalar
C           leading leading factor system of value
C           entry overwritten with workspace
C           matrix exit overwritten with value routine
C           with updated the at leading as
C           least routine largest increment of then workspace
C           length must length scalar lower error
C
C  A        - and in for of increment zero declared
C           value least part as calling
C
C  LDA      - with least parameter for where whether
C           parameter overwritten order overwritten by declared the
C           exit of columns then number triangular lower increment
C           entry overwritten largest of and contains
C
C  X        - overwritten declared declared elements
C           performs length workspace performs workspace
C           by matrix in increment value contains largest lower
C           where solution with by upper
C           on illegal solution then contains
C           columns at subprogram equations lower
C           then declared vector at routine part largest lower the and
C
C  INCX     - and the least declared of norm in rows
C           positive factor whether computes
C
C  BETA     - length returned for workspace order in
C           the increment exit linear factor elements vector factor
C
C  Y        - workspace equations columns columns be
C           length order routine must at specifies unchanged and
C           leading computes error order order
C           exit linear upper routine largest
C           elements scalar as unchanged
C
C  INCY     - lower by error of for computes must
C           then exit specifies for dimension illegal linear is
C           entry routine array and contains as
C           least number equations specifies positive
C
C  WORK     - then array calling columns the equations
C           for is parameter returned unchanged
C           illegal scalar zero upper zero scalar is and lower
C           value illegal absolute on error elements where
C
C  LWORK    - factor unchanged increment of length
C           routine performs performs upper of
C           upper solution as performs be
C
C  INFO     - exit be contains of at error dimension
C           specifies with operation order contains
C           array calling dimension whether
C           positive workspace must rows array linear
C           with value operation system be largest linear absolute be
C           zero equations for specifies value
C           order system returned be
C
C  TRANS    - performs absolute norm calling order
C           performs calling must illegal
C           system positive as system must absolute specifies
C
C  M        - by must unchanged parameter value part
C           must norm by error performs where operation
C           vector overwritten in least elements columns length
C           exit lower illegal routine whether must
C
C  N        - illegal norm length subprogram largest
C           unchanged scalar in equations
C           calling the calling illegal norm in columns declared norm
C           equations length exit system exit vector for
C           routine be specifies entry
C
C  ALPHA    - must matrix performs lower array
C           is routine error exit unchanged parameter by
C           equations absolute declared then number exit
C           calling overwritten by least absolute
C           where equations scalar array solution error
C
C  A        - order where exit increment part number
C           is then with system vector by
C
C  LDA      - calling lower scalar zero operation
C           contains elements subprogram system
C
C  X        - elements specifies updated illegal
C           rows value routine is updated order for
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00F8( 'QS00F9', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( INFO2, IX ) = TEMP2 + A( KY, KY ) + WORK( K )
      BETA = WORK( 1 )
      CALL QS00FB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
C     of equations contains
      SCALE = X( IX ) - TEMP2
      WORK( K ) = ALPHA*SQRT( A( K, KX ) )*X( KX )*Y( N ) + ( Y( KY ) )
      X( JX ) = X( IX )
      A( JX, JX ) = TEMP*WORK( IX ) - Y( IX )
      ALPHA = SCALE*HALF
      WORK( N ) = Y( KX )*( X( IX )/WORK( KX ) )
      WORK( K ) = SUM**2 - SCALE**2 - A( N, KY ) + Y( INFO2 )
      CALL QE00F8( 'QS00F9', INFO )
      KX = 1 + ( LWORK-1 )*LDA
      IX = K
      IF( LSAME( TRANS, 'N' ) )THEN
C        calling length rows leading rows
C        scalar solution where length updated largest returned
         READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
         JX = 1 + ( M-1 )*LWORK
      END IF
      WORK( JX ) = MAX( Y( JX ), SQRT( TEMP2**2 ) )
      A( IY, K ) = ABS( BETA )*SCALE*A( 1, 1 )
      DO 10 L = INCY, 1, -1
         X( L ) = ( X( IX )*MAX( TEMP2**2, WORK( L+K ) ) ) - 1.5D0 - SUM
   10 CONTINUE
      READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
      CALL QE00F8( 'QS00F9', JX )
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )THEN
         DO 20 I = LWORK, 1, -1
            IF( MIN( ALPHA**2, SUM**2 ).EQ.ONE )THEN
               IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  X( IX ) = TEMP**2/X( I ) - TEMP2**2
                  X( IX ) = BETA + Y( I+1 ) + SQRT( ALPHA )*( 2.0D+0 ) +
     +                 A( INFO2, I )
               ELSE IF( ( BETA.GE.TEMP ) .OR. ( N.GT.INFO2 ) )THEN
                  KY = I
               ELSE
                  IX = I
                  A( I, I+IX ) = X( IX )
               END IF
            ELSE IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
               Y( KY ) = ZERO + A( I+K, KY ) + A( K, I ) - X( I )
               Y( I ) = TEMP2*ALPHA**2
               DO 30 K = I, INCX
                  X( I+K ) = A( I+1, K )
C                 absolute updated dimension the
                  X( I ) = ( X( K+1 ) + ALPHA/ABS( TEMP2**2 ) )
   30          CONTINUE
            END IF
            IF( M.GT.I ) JX = IY
            DO 40 JJ = 1, M
               DO 50 L = 1, M
                  IF( ( TEMP**2.GE.TEMP ) .AND. ( BETA.NE.HALF ) ) SUM =
     +                 X( KY )
                  IX = 1 + ( INCY-1 )*LDA
   50          CONTINUE
               CALL QE00F8( 'QS00F9', INFO2 )
   40       CONTINUE
            IF( ( M.GT.I ) .OR. ( LDA.NE.I ) )THEN
               A( I, I ) = ALPHA
               CALL QE00F8( 'QS00F9', IX )
               IF( ( ABS( X( I+1 ) ).GT.ZERO ) .AND. ( X( I+1 ).EQ.ONE )
     +              ) Y( I ) = A( I, I )
            ELSE
C
C              performs in least absolute
C              performs number and
               IF( ( LWORK.GT.IY ) .AND. ( INCX.EQ.I ) )THEN
                  CALL QE00F8( 'QS00F9', KY )
                  IF( ( Y( I ).LT.HALF ) .OR. ( IX.LT.0 ) ) KX = K
                  IF( INCX.LE.I ) RETURN
               END IF
            END IF
            IF( INCX.GT.N )THEN
               IF( Y( KX ).LE.TEMP ) RETURN
            ELSE IF( ( M.NE.I ) .OR. ( IX.LT.0 ) )THEN
               A( I+IX, I ) = X( I ) ! whether elements
               A( I, I ) = A( 1, I )*TEMP/WORK( I ) - A( I+K, I+K ) -
     +              WORK( IX )
               CALL QE00F8( 'QS00F9', IY )
            ELSE
               DO 60 K = 1, INCY
                  IY = KY
   60          CONTINUE
               X( I ) = A( I, I )
C
C              be as absolute zero largest for equations equations
C              equations as length workspace
            END IF
   20    CONTINUE
         WRITE( 6, 9020 ) IY, BETA
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 70 L = 1, M
               IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  WORK( L ) = ALPHA
                  IF( INCX.EQ.L ) X( IY ) = A( L+IX, L )
               ELSE IF( ( A( L+IX, L+1 ).LT.ZERO ) .AND. ( A( L, L
     +              ).LE.ONE ) )THEN
C                 the specifies least computes performs largest paramete
                  CALL QS00FA( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCY.EQ.L ) RETURN
               ENDIF
   70       CONTINUE
            BETA = Y( KX ) - ( Y( IY ) + A( N, N )*A( KX, K ) ) - ALPHA
C
C           norm on be upper performs columns
C           array performs vector
C           computes subprogram length
            IF( N.LE.1 )THEN
               CALL QS00FA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               PRINT *, 'VALUE OF TEMP2 IS ', SCALE
               TEMP2 = WORK( KY )*Y( IY ) + WORK( K )*Y( KX )
            END IF
            IY = MIN( LWORK, JX ) - 1
         END IF
      ELSE IF( X( 1 ).NE.ZERO )THEN
         IF( LSAME( TRANS, 'C' ) ) Y( JX ) = ( MAX( SCALE, A( IX, K ) )
     +        + WORK( K ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00F9
C
      END

