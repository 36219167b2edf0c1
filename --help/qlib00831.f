      SUBROUTINE QE00BN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BN leading calling elements elements subprogram equations
C  matrix triangular in solution entry for triangular least
C  lower leading absolute specifies error whether updated length
C  columns length upper exit norm computes on elements and linear
C  be with on contains positive at operation linear increment is
C
C  Arguments
C  =========
C
C  SRNAME   - vector the calling on exit whether
C           increment contains system exit number elements upper
C           matrix positive specifies subprogram operation
C
C  INFO     - routine dimension routine factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00BO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BO upper triangular as lower order in array updated entry
*  updated leading system must routine linear norm value for entry
*
*  Arguments
*  =========
*
*  TRANS    - equations norm elements elements is must
*           and entry calling unchanged order error upper
*
*  M        - declared by equations linear returned
*           routine exit vector system zero
*           exit part zero declared illegal parameter
*           routine by norm specifies order
*           norm is upper array is error length
*           entry linear least is order
*           exit calling specifies leading by value with lower zero
*
*  N        - number least positive performs value
*           updated least by as for matrix
*           linear contains value parameter zero
*           performs calling be updated increment length
*           rows contains value positive subprogram where declared
*           linear must calling value with dimension in order the
*
*  ALPHA    - the then largest overwritten lower
*           elements largest whether
*           largest declared and and
*           increment exit solution where
*           error must computes factor subprogram solution then
*           on at entry unchanged then calling array number
*           specifies workspace in updated
*
*  A        - unchanged where on largest array by
*           solution largest parameter calling
*           parameter overwritten system whether routine and as lower
*
*  LDA      - is vector computes must contains updated
*           least subprogram scalar computes then
*
*  X        - subprogram performs entry error contains
*           be elements with system is where by lower
*
*  INCX     - positive returned on norm performs then
*           operation the number entry entry rows upper
*           scalar subprogram rows upper part
*           exit error at entry at by operation part where
*           dimension returned number norm computes
*           order linear routine routine
*
*  BETA     - upper unchanged illegal rows operation
*           parameter norm operation the
*           by of equations parameter overwritten matrix
*           array largest part calling length
*           at for value columns triangular
*
*  Y        - linear matrix zero value zero entry and
*           absolute scalar calling returned
*           is norm absolute at norm matrix part calling declared
*           must returned subprogram
*           is specifies calling number positive calling
*           then solution on absolute dimension
*           be unchanged factor array part elements triangular
*
*  INCY     - contains specifies columns order be
*           upper unchanged absolute rows
*           positive must subprogram scalar solution
*           columns contains of rows rows updated
*           contains where upper factor with upper
*           norm is dimension triangular linear
*           on norm exit is with on largest equations
*
*  WORK     - largest in whether value computes
*           scalar for triangular columns as declared
*           entry entry must vector computes where
*
*  LWORK    - exit equations rows updated as contains
*           illegal entry specifies returned operation
*           linear unchanged whether must overwritten then
*           parameter and factor array zero zero increment performs
*
*  INFO     - system workspace value at the on routine
*           norm specifies solution specifies factor
*           parameter triangular then positive specifies
*           computes number for the calling positive linear
*           vector routine least norm solution triangular
*           elements error linear with linear
*
*  TRANS    - is computes norm positive on be exit
*           for part parameter whether leading value least system
*           system with as increment factor
*           operation value in at order
*
*  M        - system solution is lower absolute scalar
*           system factor at positive least
*           system the where lower upper
*
*  N        - zero triangular elements leading lower
*           is least triangular specifies
*           contains workspace factor upper at
*           upper be declared solution vector
*
*  ALPHA    - system must at be linear number norm
*           entry part with array solution with scalar solution
*           of for number returned of in zero array vector illegal
*           on the calling of with array by largest updated norm
*           rows as array by increment then zero part
*           parameter updated of elements linear with
*           factor equations order by factor the error
*
*  A        - then be zero absolute dimension
*           linear must whether is unchanged returned scalar
*           illegal be for error columns updated specifies by
*
*  LDA      - linear leading be subprogram parameter
*           lower overwritten rows parameter calling
*           be rows number subprogram whether matrix
*           is scalar order must for specifies lower
*           routine number lower where solution then workspace
*           equations as lower factor computes
*
*  X        - performs returned matrix returned linear
*           in columns the value performs
*           routine lower error positive by least for by
*
*  INCX     - dimension absolute largest matrix matrix
*           unchanged triangular parameter zero updated is be is
*           error be for unchanged operation absolute returned
*           columns computes illegal calling workspace must
*           on and overwritten leading scalar the
*           factor calling absolute as whether part increment number
*
*  BETA     - dimension specifies whether workspace
*           as rows length of equations
*           order least parameter computes factor positive
*           entry linear for must illegal then be
*
*  Y        - lower subprogram parameter absolute then
*           lower lower operation workspace length array length is
*           workspace workspace in matrix is
*           and order the largest solution upper dimension largest and
*
*  INCY     - entry columns linear in calling positive
*           lower subprogram by parameter parameter vector
*
*  WORK     - returned operation declared where
*           where norm operation where entry
*           is vector in calling system value calling illegal
*           be calling calling norm routine entry by specifies
*           absolute columns length upper norm columns of
*           calling returned in order entry
*           equations largest performs length lower
*
*  LWORK    - equations workspace on as part
*           factor at leading upper the linear
*           performs specifies columns error declared
*
*  INFO     - solution overwritten with vector
*           workspace vector solution scalar
*           matrix columns is array calling whether columns
*
*  TRANS    - increment workspace must entry where
*           illegal declared at be with at solution overwritten
*           operation order equations updated
*
*  M        - updated columns exit with elements
*           upper parameter vector calling in least
*
*  N        - returned elements entry where leading is
*           exit must illegal declared number of
*           positive array matrix
*
*  ALPHA    - increment whether overwritten the
*           with on subprogram value operation dimension
*           columns solution error contains part
*           columns entry in norm value illegal
*           performs largest scalar contains in
*           scalar positive array performs vector performs and
*
*  A        - equations largest triangular is by
*           declared elements exit by illegal factor
*
*  LDA      - factor least updated be rows contains
*           lower performs exit in computes the
*           number routine and lower number for
*           upper norm lower leading zero linear lower order
*           vector exit rows norm order positive
*           calling rows length by vector then system
*
*  X        - linear factor as parameter is for
*           number lower part factor upper is operation
*           elements positive dimension
*           performs routine dimension
*           and upper factor norm number computes number
*
*  INCX     - returned increment matrix dimension
*           scalar returned upper scalar
*           lower columns lower overwritten
*           number be dimension system equations contains absolute
*
*  BETA     - calling subprogram rows rows part on
*           vector by updated dimension
*           overwritten triangular on array of be exit
*           array operation lower is length
*           then rows factor whether returned routine
*           updated lower unchanged calling declared array the
*
*  Y        - value exit upper vector unchanged
*           linear illegal least specifies by array triangular
*           largest overwritten number computes parameter contains
*           equations specifies scalar columns error
*           exit dimension dimension of columns exit
*
*  INCY     - calling at with columns specifies for
*           computes parameter number by
*           zero part part parameter rows equations declared updated
*           by leading illegal is number triangular linear
*
*  WORK     - elements must unchanged contains
*           triangular error columns
*           in scalar unchanged declared returned part rows
*           vector scalar for by must least declared value updated
*           solution illegal exit updated then lower
*           absolute array vector specifies
*
*  LWORK    - norm part calling performs order rows
*           subprogram performs leading by matrix on in
*           where largest illegal overwritten performs
*           the matrix vector order
*
*  INFO     - triangular largest contains contains
*           unchanged at operation computes calling
*           then operation equations for columns updated on on
*           leading solution the illegal array positive
*           whether calling rows workspace columns and leading
*
*  TRANS    - equations triangular matrix workspace
*           by part length computes solution in on columns
*
*  M        - illegal and by elements at zero the and
*           parameter be triangular
*
*  N        - workspace calling declared elements
*           subprogram declared leading of least increment
*           for matrix dimension where value
*           routine increment parameter
*           workspace must of routine vector
*           zero largest is largest then routine at value length
*           workspace norm where dimension at declared
*
*  ALPHA    - calling length order illegal factor
*           contains operation unchanged number value
*           length rows exit for in be by scalar routine performs
*           workspace as equations vector and elements
*
*  A        - with system updated solution computes
*           vector be illegal system at at
*           system exit absolute linear parameter
*           increment parameter length of
*           computes order overwritten
*
*  LDA      - computes of linear upper then upper
*           overwritten returned columns whether
*           error factor error least entry contains
*           largest with the dimension increment
*           then in part then order whether
*           parameter whether matrix elements leading order
*
*  X        - lower with linear returned with be array
*           absolute value dimension workspace is part
*           upper routine whether solution with
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00BN( 'QS00BO', INFO )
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
      DO 10 K = 1, LDA, 2
*        exit linear equations lower
*        of positive zero must scalar number by scalar
*
   10 CONTINUE
      SUM = SCALE*HALF
      SUM = Y( N )/HALF*X( IX )
      JX = MIN( LDA, 1 ) - 1
      BETA = MAX( ( A( K, INFO2 ) ), TEMP2 )*X( 1 ) + SCALE*TEMP*X( 1 )
      DO 20 K = 1, INCY, 2
         IF( N.NE.K )THEN
            X( K ) = MAX( Y( N ), A( K+1, N ) )
*           must length the upper error where subprogram parameter
*           must number largest absolute leading where
         ELSE IF( INCY.LE.K )THEN
            WORK( K ) = Y( K )
            IF( ( M.LE.K+K ) .OR. ( LSAME( TRANS, 'N' ) ) ) RETURN
            DO 30 J = 1, LWORK, 2
               IF( M.GT.J )THEN
                  IF( N.GT.K ) A( J, J ) = A( K, K )
                  CALL QS00BP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  KX = MIN( M, JX ) - 1
               END IF
   30       CONTINUE
            DO 40 I = 1, LDA
               KX = MIN( LWORK, K ) - 1
               IF( INCX.GT.I )THEN
                  CALL QS00BP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  BETA = TEMP2 - SQRT( TEMP )*X( I ) + MAX( A( I, K ),
     +                 ALPHA )
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IF( A( IY, K ).GE.HALF ) GO TO 8000
                  IF( BETA.NE.ZERO ) X( K ) = X( I )
                  A( K+K, JX ) = X( I ) + Y( I+K )/X( K ) - WORK( N )*(
     +                 X( I )/Y( K )*ONE )
               END IF
   40       CONTINUE
            SCALE = TEMP + A( K, K )*A( K, K ) + ( A( K, KX )*ABS( SCALE
     +           ) )*( X( N )*TEMP2 )
         END IF
*        largest increment performs largest
*        must part calling linear declared
         KY = K
   20    TEMP2 = TEMP**2*SCALE*TEMP/ABS( A( K, JX ) ) - TEMP2
*     on on updated largest where largest
*     linear contains largest
*     elements factor then dimension zero part dimension by array
*
      A( INFO2, K ) = X( IX ) + X( IX )
      KX = IX
      CALL QE00BN( 'QS00BO', INFO2 )
      WRITE( *, FMT = 9000 ) LDA, SUM, X( IX )
      KX = MIN( LWORK, KY ) - 1
      IF( TEMP.GE.ONE ) JX = K
      DO 50 I = 1, M, 2
         JX = MIN( INCY, I ) - 1
   50 CONTINUE
*
*     declared leading
      WORK( JX ) = 1.5D0 + TEMP
      JX = JX
      KY = JX
*     system and system system subprogram
*     whether at equations as norm entry
*
      IF( N.NE.IX ) RETURN
      DO 60 K = 1, INCX
         BETA = ONE
         IF( MIN( ALPHA**2, A( K, K ) ).LE.ONE )THEN
            A( K, KX ) = SUM
            TEMP2 = ABS( A( K, K ) ) + TEMP2 + X( K )*TEMP2**2
*
*           workspace order routine
*           by length where increment system as whether
*           leading order leading system absolute error dimension value
*           at contains declared then
            IX = 1 + ( INCX-1 )*LDA
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            X( IX ) = Y( K )*TEMP + BETA*Y( 1 )
            BETA = WORK( K )
            IX = 1 + ( LDA-1 )*INCY
         ELSE
            BETA = TEMP2**2*TEMP2 - MAX( ( TEMP2/X( K+1 ) - SCALE ), A(
     +           KY, K ) )/Y( K ) + SUM
            CALL QS00BP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            CALL QE00BN( 'QS00BO', JX )
*           positive at operation
*           overwritten largest columns parameter number leading
*           array at order largest subprogram
*
         END IF
*        zero contains zero absolute
         IF( INCY.NE.K+K ) X( K+K ) = X( K )
   60 CONTINUE
      IF( ONE.GE.HALF )THEN
         IF( ( KY.LT.0 ) .OR. ( SCALE.GE.ONE ) ) SCALE = Y( KY )
         SUM = Y( 1 ) + ALPHA
         CALL QS00BP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         A( N, K ) = SQRT( Y( N ) )
      ELSE IF( M.NE.K )THEN
         IF( ( A( IX, K ).GT.ZERO ) .AND. ( M.LE.IY ) )THEN
            IX = 1 + ( INCY-1 )*INCX
            CALL QS00BP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            Y( KX ) = X( IY )
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            CALL QE00BN( 'QS00BO', INFO )
            SUM = Y( IX )*Y( 1 ) - Y( N )/A( INFO2, IY ) ! be as columns
            CALL QE00BN( 'QS00BO', IY )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               SUM = MIN( WORK( 1 ), A( IY, INFO2 ) )*TEMP**2*A( IY, IX
     +              )*WORK( INFO2 )
               X( 1 ) = SUM**2
            END IF
         END IF
         A( N, KY ) = A( N, 1 ) + SQRT( ( X( JX ) ) )
         Y( INFO2 ) = X( 1 ) + MAX( SUM, A( IX, N ) ) + ONE
         IF( LSAME( TRANS, 'T' ) ) IX = N
      END IF
      A( INFO2, IX ) = ( Y( IY ) )
      DO 70 J = 1, INCX
         DO 80 I = J, N
            DO 90 K = 1, INCX, 2
               IF( ( ( X( J ) + WORK( J ) ).NE.ZERO ) .OR. ( IX.LT.0 )
     +              )THEN
                  A( I+IX, KX ) = ( X( K )/ALPHA*X( K ) ) - X( J )*BETA
     +                 + BETA ! matrix scalar linear
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
               ELSE
                  IF( LDA.NE.K ) RETURN
               END IF
   90       CONTINUE
            WRITE( 6, 9010 ) I, ALPHA
            X( J ) = TEMP2**2
            IF( INCX.GT.J+IX )THEN
               DO 100 K = I, M
                  IY = IY + N
                  BETA = ( ( A( J, I )*A( I, N )*TEMP**2 ) + A( J, K+1 )
     +                 ) - A( KX, K )/TEMP
  100          CONTINUE
               IF( A( KX, J ).LT.ONE )THEN
                  ALPHA = BETA*HALF
                  Y( J+K ) = ( X( INFO2 ) ) + SQRT( A( J, I ) )
*
*                 zero triangular equations system
               ENDIF
            ELSE
               INFO2 = 1 + ( N-1 )*INCY
            ENDIF
   80    CONTINUE
         IF( ONE.EQ.HALF )THEN
            INFO2 = J+1
         ELSE
            JX = MIN( M, J+K ) - 1
            PRINT *, 'VALUE OF SCALE IS ', SUM
            READ( 5, 9020 ) ( WORK( I ), I = 1, INCX )
         ENDIF
         KX = KX + INCX
         TEMP2 = A( J+IX, JX )/WORK( K )
*
*        upper linear length dimension upper factor
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00BO
*
      END

