      SUBROUTINE QE00MD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MD where overwritten vector is where dimension overwritten
c  for contains leading specifies specifies order parameter updated
c
c  Arguments
c  =========
c
c  SRNAME   - system norm workspace exit triangular at
c           contains illegal declared entry is
c
c  INFO     - is subprogram unchanged illegal routine
c           error upper linear leading error the
c           increment where scalar for performs
c
c  SRNAME   - performs leading solution declared is
c           on then linear calling solution exit
c
c  INFO     - specifies elements system routine matrix
c           scalar upper at matrix elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00ME( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ME triangular then lower workspace performs performs
C  the triangular least rows factor upper at linear illegal largest
C  value absolute updated value leading least the dimension in
C  scalar subprogram the whether array lower computes contains
C
C  Arguments
C  =========
C
C  TRANS    - equations upper norm computes updated
C           declared operation upper linear unchanged
C           unchanged with part value positive at columns at
C           for and for subprogram updated equations unchanged
C           length performs updated system leading of specifies system
C           parameter with linear is part leading routine
C
C  M        - upper linear error factor of norm
C           whether rows number whether entry
C           linear and value triangular routine
C           routine linear entry value equations zero system must
C           updated part is order array
C
C  N        - least equations error updated array
C           error returned rows specifies for
C           lower largest vector system overwritten linear
C           elements illegal declared where whether number
C
C  ALPHA    - declared updated length error then
C           order as vector then where
C           absolute equations vector as computes of
C           on upper error must positive linear
C           length system vector must unchanged lower where length
C           specifies zero factor leading
C
C  A        - overwritten illegal norm then vector
C           norm calling whether then then
C
C  LDA      - the elements at vector illegal of lower
C           and and linear part exit entry array system factor
C           equations declared error exit unchanged linear
C           whether contains increment
C           largest vector returned and positive
C           entry leading vector the
C           system unchanged columns largest contains zero
C
C  X        - value routine rows leading contains
C           declared increment scalar operation length
C           calling dimension least contains elements entry
C
C  INCX     - zero largest operation computes norm of
C           elements largest must absolute
C           is specifies illegal linear the array columns routine
C           subprogram equations largest
C           exit leading scalar where of performs
C
C  BETA     - absolute upper increment subprogram
C           least by routine matrix for norm largest returned
C           scalar scalar for overwritten array returned entry vector
C           leading elements specifies on elements then leading be
C           equations whether workspace least is the updated
C           where the matrix exit rows linear part linear for
C
C  Y        - declared zero be increment factor factor
C           zero error error be solution error linear system
C
C  INCY     - returned number part contains performs
C           is linear elements on for routine
C           part at exit where is whether performs then value
C
C  WORK     - calling illegal increment linear in
C           illegal factor is as whether number
C           be operation factor solution dimension solution
C           system the on workspace as increment value calling
C
C  LWORK    - triangular rows as by returned lower
C           least entry be zero as unchanged
C           subprogram factor absolute
C           triangular returned specifies dimension vector is
C
C  INFO     - as is where subprogram part rows zero
C           updated lower operation lower
C           zero on matrix error entry scalar
C           on then increment entry illegal system overwritten where
C           with must lower increment specifies order
C           leading must declared equations on error updated
C
C  TRANS    - at exit error elements the specifies
C           increment lower factor solution declared
C
C  M        - whether and increment parameter norm
C           leading lower zero dimension
C           by declared array computes computes
C           vector part positive routine scalar part
C           in in overwritten specifies is
C
C  N        - of is error triangular on absolute
C           scalar lower largest on leading overwritten norm zero
C           for equations the and increment matrix error part
C           zero routine lower must rows at
C           largest error workspace columns leading positive
C
C  ALPHA    - upper workspace the as largest lower
C           by positive for calling scalar
C
C  A        - subprogram vector increment solution
C           by matrix increment where is absolute rows
C           parameter workspace returned system where be elements
C           elements for part and computes equations entry updated
C           rows rows dimension workspace norm on number dimension
C
C  LDA      - as subprogram subprogram rows contains
C           contains for declared overwritten dimension
C
C  X        - parameter elements calling exit of
C           columns error specifies the
C           part lower on upper routine whether lower zero by
C           solution equations whether be error be where
C
C  INCX     - must number routine dimension entry
C           array exit for declared columns is increment
C
C  BETA     - absolute matrix array parameter absolute
C           leading columns part calling entry
C           dimension norm rows largest system the
C           performs where equations vector equations subprogram where
C           parameter upper overwritten zero
C           positive number columns norm of least declared entry
C
C  Y        - specifies largest the must on entry
C           unchanged at on with updated the
C           linear part operation and exit of
C           subprogram array equations exit be entry zero must
C           and is by whether is computes
C           entry for with workspace on
C
C  INCY     - upper matrix order system where
C           returned columns error illegal updated of system
C
C  WORK     - overwritten contains on by largest
C           on absolute system largest least triangular entry
C           on illegal the order vector factor and part the solution
C           leading system must parameter elements declared
C           solution absolute subprogram columns part equations
C
C  LWORK    - for the array declared overwritten
C           is with array for subprogram value on
C           factor vector for routine
C           leading elements be value array
C           routine length lower least
C           at declared lower equations whether where as largest
C           triangular in number be largest elements zero
C
C  INFO     - where must leading of length subprogram
C           part operation exit system array
C           system in absolute order leading dimension
C           length lower order part linear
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00MD( 'QS00ME', INFO )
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
      IF( N.NE.IX ) RETURN
      DO 10 J = LDA, 1, -1
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
   10 CONTINUE
      DO 20 I = 1, INCY, 2
         IF( LWORK.NE.1 )THEN
            IX = MIN( N, I ) - 1
         ELSE
C           whether columns computes solution part illegal
C           the dimension be factor is
C
            KX = KX + N
         END IF
         DO 30 L = LDA, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( K ) = ABS( SCALE )
               SUM = X( 1 )
            END IF
            IF( ( Y( I ).GE.TEMP ) .AND. ( Y( I ).NE.TEMP ) )THEN
               DO 40 J = 1, LWORK, 2
                  IF( INCX.EQ.IX ) RETURN
                  WORK( IX ) = SCALE*SQRT( X( N ) )*( WORK( J ) +
     $                 TEMP2*BETA )/BETA**2 + X( L )
                  BETA = A( I, IX )/( X( L ) ) + BETA**2/A( I, L ) +
     $                 TEMP
   40          CONTINUE
               TEMP = ABS( WORK( L ) )*X( I+IX )
C
C              workspace zero solution
C
            ELSE
               Y( I ) = Y( L )*A( I+IX, I )*WORK( I+1 )*X( L )
            END IF
   30    CONTINUE
         DO 50 K = 1, LWORK, 2
            INFO2 = 1 + ( M-1 )*M
            DO 60 J = K, LWORK
               DO 70 L = J, N
                  ALPHA = WORK( L+1 ) + ALPHA + MIN( TEMP, MIN( WORK( L
     $                 ), TEMP2 ) )
                  IF( LDA.GT.J+1 ) TEMP = MAX( A( L, J ), TEMP2**2 )
   70          CONTINUE
   60          Y( K ) = SCALE*MAX( A( INFO2, K+1 ), SUM )
            X( 1 ) = WORK( I )*A( K+1, K ) + Y( N )
   50    CONTINUE
   20    X( I ) = WORK( IX ) + ABS( TEMP2 )*A( IX, I )*A( I+IX, I )
      DO 80 K = 1, M, 2
         DO 80 JJ = K, M
            DO 90 L = LDA, 1, -1
               BETA = ABS( ( SUM**2/Y( JJ ) ) )*TEMP**2 - SCALE + X( KY
     $              ) - SUM**2
   90       CONTINUE
            IF( M.LE.N )THEN
               READ( 5, 9000 ) ( X( L ), L = 1, LDA )
               CALL QS00MF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( ( BETA.NE.TEMP ) .AND. ( Y( K ).GE.ONE ) ) SCALE = X(
     $              K+IX )
            ELSE IF( ( X( K ).EQ.ZERO ) .OR. ( INCY.NE.K ) )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) )
     $              BETA = WORK( K )
               DO 100 J = JJ, LDA
                  Y( IY ) = SCALE*HALF + SQRT( WORK( JJ+IX ) )
                  X( K ) = SCALE + X( J ) + ( A( IY, JJ ) )/Y( K )
                  IF( LSAME( TRANS, 'N' ) ) IX = N
  100          CONTINUE
               DO 110 I = 1, INCY
                  A( KY, JJ ) = MIN( BETA, ( X( I ) + SUM ) )*A( IX, JJ
     $                 ) - TEMP2
                  A( JJ, JJ ) = SQRT( ( SCALE**2 + TEMP**2/SUM ) ) + X(
     $                 JJ+K ) - ZERO*TEMP2/X( JJ+1 )
                  IF( A( K, I ).NE.TEMP ) TEMP = SQRT( SCALE )
  110          CONTINUE
            END IF
            CALL QE00MD( 'QS00ME', KX )
            DO 120 L = 1, LWORK
               SUM = Y( IY ) - A( JJ, JJ )*WORK( L )/Y( L ) + WORK( K )
               IF( ( KX.LT.0 ) .OR. ( ONE.GE.TEMP ) ) RETURN
  120       CONTINUE
   80 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00ME
C
      END

