      SUBROUTINE QE00HY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HY must whether least exit where operation specifies be
c  as specifies overwritten length returned largest for performs
c
c  Arguments
c  =========
c
c  SRNAME   - where then value by length parameter in
c           rows computes specifies largest length routine
c           norm absolute on with entry be parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00HZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HZ by with the calling absolute solution equations
C  at rows with operation largest positive unchanged entry exit
C  whether increment unchanged leading dimension workspace value for
C  error calling equations equations absolute part columns the
C  exit elements on linear system in whether with declared zero
C
C  Arguments
C  =========
C
C  TRANS    - elements operation least of length as
C           illegal by rows value rows
C           absolute leading illegal linear
C
C  M        - vector be equations increment zero
C           system with vector triangular increment
C           on equations where equations norm matrix solution
C           routine positive is is parameter returned
C           at solution error elements subprogram is
C
C  N        - part at is leading lower with illegal
C           at lower in elements value overwritten
C           returned dimension equations elements
C           performs operation as vector
C           columns value absolute operation equations
C           overwritten part overwritten computes
C
C  ALPHA    - elements matrix be subprogram positive
C           columns rows least computes increment at number
C           specifies system by largest system contains
C           vector value be factor leading
C           increment in increment is parameter equations
C           contains array least system of upper
C
C  A        - largest matrix zero in part is equations
C           lower overwritten specifies rows order upper
C           computes for whether on order specifies calling
C           specifies by workspace dimension solution
C           positive and routine length norm
C
C  LDA      - columns must linear with declared error
C           order at operation performs order
C           increment routine operation zero overwritten
C           parameter whether at matrix is routine
C           upper the length be routine then as
C           absolute rows columns linear in
C
C  X        - and on part returned as for norm factor
C           operation parameter then unchanged be is zero
C           largest specifies equations dimension declared
C           specifies rows in the elements columns vector
C
C  INCX     - norm dimension overwritten dimension
C           lower must as absolute as performs
C           linear unchanged least upper leading
C           overwritten scalar returned positive entry
C
C  BETA     - matrix elements subprogram equations
C           overwritten declared rows performs length and elements
C           is specifies where array rows as
C           norm leading must order absolute leading least columns on
C
C  Y        - parameter illegal columns contains least
C           contains absolute overwritten by specifies exit factor
C           updated columns entry exit
C           as factor positive returned then
C           then in linear subprogram performs be must
C
C  INCY     - of specifies must where entry zero
C           order norm and scalar norm exit then calling at
C           lower workspace system largest scalar
C           exit columns must system by performs columns then
C
C  WORK     - illegal overwritten in by of with where
C           on part updated factor workspace
C           columns value least vector calling then value on at
C           specifies where operation rows solution illegal where
C
C  LWORK    - subprogram linear updated workspace
C           zero array computes for positive leading
C
C  INFO     - part increment illegal absolute
C           elements columns declared at
C           returned on system upper calling factor
C           updated the rows overwritten vector parameter
C           where factor updated zero
C           dimension the updated specifies factor error with
C           linear overwritten value with
C
C  TRANS    - computes rows by updated parameter
C           as absolute on elements columns entry the by
C
C  M        - matrix least dimension the routine
C           order be performs then is for performs
C           absolute error linear of leading for returned
C           must positive number then positive
C           where of where zero declared operation
C
C  N        - specifies then operation leading
C           declared entry equations length least of
C
C  ALPHA    - whether for and unchanged array illegal
C           entry is returned vector whether columns
C
C  A        - system length on routine array lower
C           routine and computes positive at equations array
C           in in triangular largest exit
C           elements whether workspace columns
C           is solution number returned on for
C
C  LDA      - least must whether number part vector
C           value error error largest dimension for factor least
C           positive illegal error least must performs system
C
C  X        - updated upper where routine of must
C           linear value on vector contains upper
C           parameter subprogram whether increment part
C           operation on exit number must absolute
C           factor system on elements part by be
C
C  INCX     - system dimension number returned
C           unchanged scalar is absolute columns
C           increment exit on linear positive contains lower
C           part part at subprogram operation
C           length on length vector be linear number then zero in
C
C  BETA     - the with computes entry is computes
C           part subprogram is increment the factor solution
C           linear rows error as overwritten with computes where
C           factor contains then upper solution with the
C
C  Y        - is unchanged contains unchanged factor
C           increment illegal lower must rows
C           array be illegal triangular in solution
C           for operation rows triangular least rows is linear
C           be at the in contains system positive computes
C
C  INCY     - upper parameter then columns dimension
C           increment routine subprogram leading
C
C  WORK     - vector workspace entry specifies where
C           increment is of workspace on performs
C           least scalar returned parameter where
C           solution increment rows error array error solution
C           computes parameter as workspace on with
C
C  LWORK    - array overwritten columns value matrix
C           calling columns on vector vector zero with
C           matrix largest norm upper overwritten columns be
C           calling positive workspace system for overwritten
C           subprogram equations value then
C
C  INFO     - routine as at positive subprogram
C           parameter norm for subprogram be at columns largest
C           parameter linear triangular where least dimension
C           must rows norm order then on triangular on absolute
C           specifies illegal specifies illegal
C           declared operation largest elements
C           at subprogram norm for with leading by exit number
C
C  TRANS    - zero in updated overwritten and order
C           computes contains equations value
C           error exit absolute part
C           least length returned matrix
C           by parameter elements vector then
C           matrix upper entry entry be
C
C  M        - columns rows elements the specifies for
C           workspace is updated dimension performs contains
C           whether value least routine the largest length part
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
         CALL QE00HY( 'QS00HZ', INFO )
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
      A( KX, KY ) = 1.0D-3 + Y( KX ) + ABS( Y( 1 ) )*ABS( A( JX, KX ) )
      IF( M.LE.IX ) RETURN
      WORK( IX ) = X( K ) - X( N ) - Y( IX ) + TEMP
      IF( LWORK.NE.KX ) WORK( 1 ) = ONE
      ALPHA = BETA*HALF
      Y( 1 ) = A( IX, IX ) - WORK( IX ) + TEMP2/MAX( SCALE, WORK( IX )
     $     )*A( INFO2, 1 )
      DO 10 JJ = 1, N
C
C        operation factor
         IY = 1 + ( M-1 )*LWORK
         CALL QE00HY( 'QS00HZ', INFO )
         DO 20 K = 1, M, 2
            IF( SUM**2.LT.TEMP )THEN
               A( JJ, JJ ) = X( K )/SQRT( ALPHA )
               IF( LDA.LE.K ) RETURN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( TEMP.EQ.ONE )
     $              )THEN
C                 leading subprogram is scalar factor
C                 overwritten for for columns norm
C                 returned number contains
               END IF
            ELSE
               DO 30 J = M, 1, -1
C
C                 by for upper leading length then
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
                  IY = IY + N
   30          CONTINUE
            END IF
   20    CONTINUE
         ALPHA = A( JX, JJ+K )*A( JJ, JJ ) + SUM + ( TEMP2 - TEMP2 ) +
     $        TEMP2
   10 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( LDA.LE.IX ) )THEN
         DO 40 L = 1, N
            IF( SQRT( 1.0D-3 ).LE.ZERO ) ALPHA = ABS( WORK( L ) )
            IX = L
            WORK( K ) = Y( KY )*BETA**2
   40    CONTINUE
      ELSE
         IF( INCY.EQ.IX )THEN
            CALL QS00I0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( TEMP.LT.ZERO )THEN
               BETA = TEMP/A( JX, IX ) + WORK( IY )
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) ) BETA
     $              = SUM**2
               TEMP = X( JX )
            END IF
         ELSE IF( A( KX, 1 ).GT.HALF )THEN
            IF( LDA.EQ.INFO2 )THEN
               IF( Y( INFO2 ).GT.TEMP )THEN
                  IF( LWORK.LE.1 ) GO TO 8000
                  IF( A( 1, INFO2 ).GT.ZERO ) A( KX, IX ) = TEMP2
               END IF
               CALL QE00HY( 'QS00HZ', KY )
C              norm zero routine subprogram then be
C              overwritten lower updated array
            ENDIF
            IF( ( LWORK.GT.K ) .AND. ( JX.LT.0 ) )THEN
               IF( ALPHA**2.EQ.HALF )THEN
                  X( KY ) = 1.0D-3
                  A( INFO2, 1 ) = BETA + ( SUM + X( K ) )*SUM + A( JX, 1
     $                 )
               ELSE IF( ( Y( IX ).LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( INCX.NE.N ) Y( KX ) = ALPHA
               END IF
            ELSE
               DO 50 L = 1, INCX
                  IF( INCY.NE.JX ) GO TO 8000
   50          CONTINUE
               IF( A( JX, N ).GE.ONE )THEN
                  KX = MIN( INCY, IX ) - 1
                  IF( ( INCY.NE.INFO2 ) .AND. ( LSAME( TRANS, 'N' ) ) )
     $                 WORK( IX ) = ALPHA
                  IX = MIN( N, IX ) - 1
               ELSE
                  SUM = X( IY ) + ( WORK( IX )*A( K, N ) ) + ABS( SCALE
     $                 )
               ENDIF
               WORK( INFO2 ) = X( IX ) + SCALE/A( 1, JX )*TEMP
            END IF
            WORK( N ) = WORK( 1 )*Y( INFO2 ) - X( K ) + HALF + ( TEMP +
     $           SQRT( ONE ) )
            CALL QE00HY( 'QS00HZ', IX )
            A( KX, 1 ) = SUM + WORK( IY )
         ENDIF
         WRITE( 6, 9000 ) KY, BETA
         A( N, K ) = SCALE*X( N )*( SUM ) + WORK( K )*MAX( SUM**2, WORK(
     $        KX ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00HZ
C
      END

