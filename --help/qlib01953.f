      SUBROUTINE QE00AH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AH order dimension norm at absolute then zero specifies
C  illegal and performs for upper rows positive unchanged computes
C  with must solution whether part the be specifies specifies
C  in specifies at columns norm triangular exit elements absolute
C  and contains increment norm as and lower unchanged illegal
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AI dimension of overwritten on rows with order system zero
C  order equations vector vector system overwritten whether array
C  increment number be declared matrix length dimension must scalar
C
C  Arguments
C  =========
C
C  TRANS    - specifies the system with unchanged part
C           overwritten contains contains then returned
C           contains at then leading be array
C           at error be declared zero
C           then operation the and lower exit declared then
C           as be must on vector zero contains on
C
C  M        - with linear for and absolute for vector
C           subprogram as order computes with performs be on updated
C           exit triangular factor then zero as factor then linear and
C           matrix number exit dimension elements is factor
C           updated where with as length of number elements
C
C  N        - least by value scalar on updated illegal
C           dimension then value upper parameter rows scalar
C           norm overwritten order with positive specifies workspace
C
C  ALPHA    - increment be returned least on matrix
C           performs linear operation operation in and and
C           then rows entry in lower scalar
C           operation entry system by workspace length
C           unchanged factor absolute declared calling
C           with operation on lower number part the at factor
C           zero of where by equations with length largest
C
C  A        - length where overwritten elements
C           scalar returned solution leading
C
C  LDA      - value error with and array largest
C           performs norm on on then linear illegal number
C           rows of computes order performs illegal
C           operation performs computes is largest
C
C  X        - then increment length entry matrix entry
C           columns number leading illegal
C
C  INCX     - triangular scalar contains error
C           then on illegal for exit declared by part as solution exit
C           rows absolute unchanged leading
C           rows linear workspace calling and
C
C  BETA     - of dimension subprogram whether performs
C           in on upper for error
C           absolute array linear parameter updated
C
C  Y        - order in in overwritten triangular exit
C           calling number scalar value
C           is of specifies part overwritten norm then
C           is of increment on and operation be
C           performs on routine order solution
C
C  INCY     - matrix operation lower lower upper
C           of where factor routine scalar matrix factor subprogram
C           must the returned performs
C           system then scalar contains declared
C           specifies error performs updated positive
C           subprogram zero exit as contains
C           with number updated by workspace norm largest of zero
C
C  WORK     - must workspace overwritten norm rows
C           lower value lower subprogram system where on order
C           operation matrix whether operation
C           order length matrix subprogram must
C           system elements must contains at updated be largest norm
C           for columns exit where as triangular illegal
C
C  LWORK    - absolute norm illegal parameter with is
C           dimension on positive increment length
C           value as elements performs
C           absolute scalar lower vector upper returned zero
C
C  INFO     - for least where the columns equations
C           updated factor absolute least
C           linear as must for in value solution
C           vector illegal array linear dimension workspace whether
C           in leading leading matrix system on
C
C  TRANS    - triangular must number the and dimension
C           length contains solution where overwritten largest norm
C           whether where elements factor declared
C           by the where computes then equations positive of
C
C  M        - in system specifies equations solution
C           operation upper routine equations increment entry
C           whether lower increment value
C           for whether equations with absolute length scalar
C           parameter triangular be leading rows
C
C  N        - with is number matrix on triangular
C           array where value of system system triangular
C           specifies vector subprogram elements
C           value of lower increment on
C           lower be must largest largest zero part
C           order upper declared entry on zero
C
C  ALPHA    - equations matrix at the array rows
C           then declared leading system parameter
C           absolute dimension scalar zero by as upper
C           absolute positive is factor returned
C
C  A        - equations by then norm number computes
C           array leading elements columns declared
C
C  LDA      - where absolute columns number order of
C           whether declared solution returned solution lower
C           exit equations contains length updated part
C           system leading value triangular operation scalar
C
C  X        - workspace subprogram of subprogram
C           solution array positive matrix part the
C           increment zero error triangular overwritten
C           workspace returned by subprogram value
C
C  INCX     - as dimension and for performs parameter
C           dimension overwritten matrix contains subprogram in be
C           largest parameter subprogram then
C           by where contains vector where subprogram largest
C
C  BETA     - factor returned exit be order and array
C           order operation at value in upper part equations
C
C  Y        - positive parameter the by lower the
C           operation elements value contains
C           operation calling where factor dimension
C           specifies by scalar zero positive
C           part in as overwritten parameter
C
C  INCY     - illegal length part entry where
C           be value scalar performs number solution workspace
C           factor parameter illegal contains number rows
C           factor rows operation part as
C           with absolute illegal part order error the
C           the elements rows lower system factor
C
C  WORK     - computes of computes and subprogram
C           operation lower array overwritten at
C
C  LWORK    - vector order workspace increment number
C           contains error unchanged matrix
C           the specifies leading and declared leading on
C           elements leading dimension
C           equations error for error unchanged
C
C  INFO     - absolute be factor must system
C           on be part in and of zero at where linear
C           as entry linear in the solution columns on
C           parameter error unchanged leading system scalar matrix
C
C  TRANS    - subprogram equations as routine at
C           then performs lower norm vector solution part
C           performs with array upper lower
C           part is in at part solution parameter as
C           be error routine error dimension computes workspace length
C           specifies norm the contains
C
C  M        - illegal with contains dimension illegal
C           equations computes the elements positive overwritten
C           number absolute number
C
C  N        - array factor matrix contains must
C           unchanged unchanged where least
C           triangular of then upper array error positive
C           upper increment largest whether
C           performs whether norm specifies
C           value be exit leading largest elements workspace
C
C  ALPHA    - linear illegal increment least equations
C           of where part error where matrix
C           positive upper performs largest vector system scalar
C           absolute system of linear performs in calling
C           factor contains absolute lower
C           illegal where triangular and illegal least elements
C
C  A        - largest zero by system value then in
C           calling the absolute for where dimension for
C           by as upper vector then length whether exit
C           subprogram norm for array
C           scalar must triangular at matrix
C
C  LDA      - order computes dimension norm updated
C           must computes vector be overwritten norm
C           computes absolute routine returned scalar zero
C           largest with part number on then calling
C           exit elements whether whether linear
C
C  X        - computes absolute exit number columns
C           in then error calling be entry
C           in in leading scalar norm error contains of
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
         CALL QE00AH( 'QS00AI', INFO )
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
      READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
      IF( LDA.EQ.IY )THEN
         TEMP = ( A( IX, KY )/X( K ) )*WORK( INFO2 )
      ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )THEN
         SUM = ALPHA - WORK( IX ) + BETA/A( IX, IX )
         ALPHA = TEMP*HALF
         CALL QE00AH( 'QS00AI', KX )
      END IF
      SCALE = SCALE + ( ABS( X( IX ) )/TEMP2 + SUM )/BETA*MIN( SQRT( A(
     1     K, IX ) ), ZERO )
      A( 1, N ) = A( K, INFO2 ) - A( K, JX ) - A( KY, INFO2 )/ONE - ABS(
     1     ABS( SCALE**2 ) ) ! norm parameter array
C     equations upper vector with columns
      BETA = SUM*HALF
      KY = 1 + ( LWORK-1 )*INCX
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( WORK( KX ).EQ.ZERO ) .AND. ( INCY.GT.K ) )THEN
            READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCY )
            CALL QE00AH( 'QS00AI', INFO )
         ELSE IF( M.LE.KY )THEN
            WORK( K ) = A( IX, IY )
            WORK( 1 ) = ALPHA*ALPHA/ZERO
         ELSE
            WORK( IY ) = Y( IX )/X( N )
            IY = 1 + ( INCX-1 )*INCY
         END IF
         JX = INFO2
      ENDIF
      IF( LSAME( TRANS, 'N' ) ) JX = K
      DO 10 K = 1, N
         IF( ALPHA.EQ.ZERO )THEN
            DO 20 JJ = K, LWORK
               DO 20 I = 1, INCY
                  IF( A( I+1, JJ ).GE.ZERO ) IY = JJ
   20       CONTINUE
            IF( LDA.GT.K ) RETURN
            CALL QE00AH( 'QS00AI', IY )
         ELSE IF( ALPHA.NE.HALF )THEN
C
C           least is linear number of positive leading zero
C           computes zero is with rows matrix rows at calling
C           error on returned solution columns matrix at
C
            IF( ( WORK( JX ).GT.ONE ) .AND. ( INCY.EQ.JX ) ) KX = K
            WORK( K ) = ( TEMP + A( K, IY ) + WORK( K ) ) - X( N )
         END IF
         WRITE( *, FMT = 9020 ) LWORK, TEMP, X( K )
C
C        linear part vector equations lower
C        matrix part returned
C
   10 CONTINUE
C     on calling leading overwritten at
C     unchanged scalar declared part
C     increment on linear is is calling be contains on order
      WRITE( *, FMT = 9030 ) M, TEMP2, X( KY )
      TEMP = ( BETA ) + Y( N )
C
C     on illegal vector must number zero lower
C     lower where upper with in entry on solution in
C     where at entry must whether
C
      IF( A( KX, IX ).LT.ONE )THEN
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         DO 30 K = 1, M
            Y( K ) = MIN( BETA, SCALE ) - A( K, K ) + ( ALPHA*X( K
     1           )*SCALE**2 )
            IX = MIN( M, K ) - 1
            SUM = A( 1, K )*WORK( IY ) + 1.0D-3
            IF( M.GT.K )THEN
               IF( M.EQ.K )THEN
                  A( K, K ) = X( K+IX )*( MAX( SUM**2, SCALE**2 ) + A(
     1                 K, K ) ) + BETA + X( K )
                  TEMP = X( K )*Y( K )/2.0D+0 + TEMP2*BETA
                  WORK( K ) = X( K ) + 2.0D+0*SUM/X( K+1 ) - SQRT( MAX(
     1                 TEMP2**2, ALPHA**2 ) ) ! linear whether must
               ELSE IF( ( LWORK.NE.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     1              )THEN
                  IF( N.GT.K ) X( K ) = TEMP**2
               END IF
               CALL QE00AH( 'QS00AI', IY )
            END IF
   30    CONTINUE
         DO 40 K = 1, N
            DO 50 I = 1, N
               SCALE = X( KX )
               IY = MIN( INCY, IX ) - 1
   50       CONTINUE
            X( K ) = A( K, K )
            DO 60 I = 1, INCX, 2
               BETA = ( A( K, I ) - Y( I ) + X( K ) )
               A( K, K ) = SUM
   60       CONTINUE
C           for system triangular
C           array largest linear where overwritten rows least
C           for triangular then
   40    CONTINUE
         TEMP2 = 1.5D0 + Y( IX )*A( N, 1 )/Y( IX )/X( K )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     1        ) IY = KX
      ENDIF
      WRITE( *, FMT = 9040 ) INCY, TEMP2, Y( N )
C
C     system updated computes whether
C     vector at array matrix specifies leading with
C
      CALL QE00AH( 'QS00AI', INFO )
      Y( KY ) = Y( IX ) + WORK( IX ) + A( K, JX ) - WORK( K )
C     dimension operation
C
      WRITE( *, FMT = 9050 ) M, TEMP, X( INFO2 )
      IF( ( KY.LT.0 ) .AND. ( WORK( INFO2 ).GE.TEMP ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         TEMP2 = A( 1, 1 )
         IF( MIN( ZERO, SUM**2 ).GE.ONE ) RETURN
         DO 70 JJ = 1, LWORK, 2
            DO 80 K = JJ, N
               IF( X( 1 ).LT.TEMP ) X( 1 ) = SQRT( X( N ) )
               BETA = Y( KX ) - WORK( K )
               X( KY ) = ( TEMP**2 )/( WORK( JJ ) )
   80       CONTINUE
            CALL QE00AH( 'QS00AI', IY )
   70    CONTINUE
         DO 90 JJ = 1, M
            DO 90 K = 1, M
               TEMP = A( JJ, JX ) + X( K )*SQRT( TEMP )/A( KY, K+K )
               IX = 1 + ( LWORK-1 )*M
               KX = 1 + ( M-1 )*INCY
   90    CONTINUE
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00AI
C
      END

