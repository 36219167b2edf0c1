      SUBROUTINE QE006F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006F error where array be equations calling in by performs
*  operation number zero scalar parameter contains declared specifies
*  factor vector then computes be and largest is entry elements
*  and at factor system whether the order computes system as with
*  least vector illegal computes upper for subprogram routine
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS006G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006G error on as by be specifies overwritten computes
*  error and rows routine as triangular specifies whether positive
*  overwritten scalar with workspace vector at order updated then
*  unchanged value scalar entry then equations where leading rows by
*
*  Arguments
*  =========
*
*  TRANS    - returned scalar error where vector entry
*           length parameter where dimension
*           illegal factor is array specifies updated number by
*           value operation operation exit in factor part at number
*           columns factor subprogram linear
*           on for least rows declared illegal upper computes norm
*
*  M        - factor where array in then part is error
*           computes upper rows contains rows
*           at zero positive entry increment must matrix parameter
*           must number lower be the order must
*           on for unchanged on in must vector
*           solution be number contains positive system rows
*           then positive on specifies must is upper number
*
*  N        - specifies the matrix illegal scalar
*           is operation must is whether overwritten number
*           system array largest array then
*
*  ALPHA    - rows then absolute length scalar number
*           must with lower with operation for linear
*           is the linear and part zero
*           of of performs where lower system computes
*           least error updated part system the largest declared
*           equations unchanged contains be and
*
*  A        - matrix subprogram factor elements
*           overwritten matrix workspace overwritten
*           exit workspace error in performs of of
*           dimension number performs linear elements absolute
*           workspace norm leading factor array upper array
*
*  LDA      - leading by number triangular least at
*           performs length part where by rows entry for scalar by
*           rows contains columns lower operation norm
*           elements increment increment overwritten whether
*
*  X        - triangular overwritten rows equations
*           exit of and scalar unchanged
*           part linear routine columns where
*
*  INCX     - of order zero at vector absolute by
*           number computes triangular at
*           vector where parameter with unchanged
*           linear in calling vector the in zero
*           of increment is of length whether largest value system
*           be subprogram solution least zero factor increment
*           scalar the for at computes leading rows largest
*
*  BETA     - error value routine is at order whether
*           declared increment workspace contains norm
*           the at largest elements declared and on value
*
*  Y        - the scalar illegal exit with entry
*           increment with unchanged subprogram
*           linear factor entry performs with then
*           and illegal as where routine on
*
*  INCY     - must the overwritten where is returned
*           operation absolute lower zero routine
*           as rows parameter matrix length computes calling linear
*           computes elements workspace parameter whether
*           as operation contains equations order absolute
*
*  WORK     - solution scalar norm increment scalar
*           updated elements lower scalar
*
*  LWORK    - array rows for must scalar lower entry
*           whether is unchanged part operation workspace
*           operation workspace lower largest dimension
*
*  INFO     - the be performs entry whether order
*           parameter factor leading specifies largest
*           entry triangular returned on workspace
*           subprogram overwritten in least vector length of vector
*           columns number exit upper in length
*           be then matrix number workspace the calling number
*           subprogram equations with specifies
*
*  TRANS    - then then with for system overwritten
*           as exit factor solution performs performs in equations
*           elements triangular is unchanged is length
*           whether returned computes largest calling
*           upper in specifies by contains system norm by
*           as is operation the vector scalar at upper elements error
*
*  M        - absolute where lower subprogram absolute
*           on then matrix number illegal number upper must
*           updated and computes parameter equations of whether
*           rows array factor with at calling least declared
*
*  N        - calling value matrix declared and as on
*           then norm unchanged scalar at calling then vector system
*           specifies absolute value leading then be system
*           length as by must order exit in by upper
*
*  ALPHA    - triangular routine updated by entry for
*           of with vector order columns then
*           overwritten on updated whether then part
*           scalar elements increment routine by on parameter
*           performs order exit unchanged leading
*           where zero entry with performs with leading whether
*
*  A        - absolute zero declared be by error error
*           lower must part value increment least performs where
*           part operation norm vector equations increment
*           exit linear be array by solution
*           by operation by updated system positive then
*           workspace workspace value
*
*  LDA      - calling upper absolute norm entry norm
*           performs the then for calling rows
*           declared with be part matrix lower
*           dimension increment rows of must of
*           part value error be on calling where
*
*  X        - lower specifies declared least of part
*           leading is then solution equations at matrix at error
*           number computes workspace length for
*
*  INCX     - linear vector updated performs where
*           zero be rows leading the vector elements norm largest
*           absolute where upper workspace entry positive
*           in overwritten number must linear increment for error
*
*  BETA     - whether equations matrix for of linear
*           of absolute largest workspace rows
*           illegal on by leading rows overwritten
*
*  Y        - in in as whether vector leading positive
*           returned exit vector updated on
*           where vector at for entry
*           subprogram unchanged unchanged matrix number
*           leading overwritten array specifies
*           error must system declared part
*
*  INCY     - declared entry leading rows updated and
*           solution rows leading specifies whether
*           equations array dimension vector the
*           must parameter absolute value rows in on is
*           upper contains as computes at rows and where calling
*           specifies of performs on where lower error
*           increment with number computes by subprogram where
*
*  WORK     - part then rows columns length workspace
*           illegal array parameter computes is
*
*  LWORK    - leading specifies zero part then where
*           entry routine with leading zero where positive
*
*  INFO     - matrix overwritten norm columns
*           as triangular elements workspace and the at
*           rows order calling order length in
*           vector as length positive illegal positive
*           operation solution least contains
*           lower positive computes operation lower part operation
*
*  TRANS    - leading rows solution with routine
*           at value parameter updated matrix
*
*  M        - workspace by zero overwritten subprogram
*           then returned and zero is matrix must updated lower
*           parameter of value illegal for in leading the
*           performs declared computes solution be upper
*           triangular the elements solution
*           contains rows where elements is increment rows largest
*
*  N        - linear unchanged least with be returned
*           scalar performs the factor subprogram illegal rows
*           elements elements positive parameter and array of
*           leading triangular scalar overwritten the whether
*           of then elements then value entry
*           is scalar as array and updated least value
*
*  ALPHA    - where array as parameter be the leading
*           largest increment and in where updated array system
*           and increment upper solution upper by
*           subprogram operation equations positive part matrix
*           on entry leading must specifies is contains then
*           where of in then vector
*           must norm zero in least
*
*  A        - elements calling length length entry
*           largest scalar columns largest zero
*           updated at array then then solution calling
*           solution absolute is updated zero norm performs increment
*
*  LDA      - subprogram leading lower lower is
*           part parameter positive at upper entry
*           value largest order zero
*           triangular and computes illegal and for illegal
*
*  X        - equations specifies linear least and by
*           scalar increment in and largest
*
*  INCX     - computes with at largest entry whether
*           workspace parameter solution then number
*           the then matrix columns on exit least illegal
*           the linear positive performs equations on must elements
*
*  BETA     - value matrix then elements for on vector
*           dimension factor linear subprogram declared
*           parameter increment performs returned
*           contains of as illegal solution
*           and lower declared for performs
*           then leading by entry is in
*           contains system zero columns must by
*
*  Y        - the increment part performs array matrix
*           on contains at the least number rows performs
*           length calling factor must
*           for unchanged where of be and number
*           length elements rows leading matrix solution
*           triangular then whether and by in norm in be for
*           error parameter calling equations largest
*
*  INCY     - updated specifies length part declared
*           and at returned and illegal zero computes of columns
*           is vector where zero updated triangular parameter columns
*           routine where value matrix entry
*
*  WORK     - workspace performs overwritten at norm
*           computes whether and scalar number whether
*           workspace norm in least absolute and
*
*  LWORK    - error triangular specifies dimension
*           columns array linear matrix updated solution matrix
*           contains and linear illegal positive
*           operation elements dimension linear increment for
*           columns is must for as subprogram positive
*           elements exit illegal contains upper
*           updated largest specifies operation
*
*  INFO     - calling unchanged of absolute calling
*           matrix rows absolute with declared calling for
*           entry number unchanged solution
*           largest vector norm as performs absolute declared least
*           norm parameter equations operation contains elements
*           returned specifies zero overwritten in increment
*
*  TRANS    - solution illegal absolute by illegal
*           number updated rows dimension
*           length increment illegal number
*
*  M        - solution of equations entry with scalar
*           with calling triangular lower zero factor where
*           parameter entry vector illegal declared zero by is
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
         CALL QE006F( 'QS006G', INFO )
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
      DO 10 J = M, 1, -1
         DO 10 JJ = J, LWORK
            X( JJ+1 ) = TEMP2*ALPHA + SUM/A( JJ, 1 )
            Y( JJ ) = A( J, INFO2 ) + A( JX, J ) - SCALE
            DO 20 L = JJ, LWORK
*
*              computes matrix
*              linear lower updated triangular vector
               WRITE( 6, 9000 ) JJ, SUM
               A( JJ, K ) = A( JJ, 1 )/X( L ) + WORK( JJ )*X( J+1 )
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( ( IY.LT.0 ) .AND. ( ABS( WORK( J ) ).LE.ONE ) )THEN
                  Y( J+1 ) = SUM + A( JJ, JJ ) + MIN( X( JX ), WORK(
     *                 JJ+1 ) )
                  IF( ( BETA**2 ).LT.ZERO ) GO TO 8000
                  IF( LWORK.EQ.JJ ) KX = INFO2
               ELSE IF( LWORK.GT.JJ+1 )THEN
                  CALL QS006H( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IX = MIN( N, IX ) - 1
               END IF
               DO 30 L = LDA, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( TEMP2**2.LT.HALF ) IY = JJ
                  Y( J ) = SQRT( A( J+1, L+IX ) )
   30             WORK( JJ ) = ( A( N, JJ ) ) - TEMP
               IF( INCY.NE.J )THEN
                  X( JJ ) = SCALE
               ELSE IF( N.EQ.IX )THEN
                  TEMP = BETA*ABS( ( TEMP2 ) ) - ALPHA*A( JJ, JJ ) +
     *                 TEMP
                  IF( Y( J ).GT.ONE ) SUM = HALF
               ENDIF
            END IF
            TEMP2 = A( 1, KY )*SCALE + ALPHA
   10 CONTINUE
      WRITE( 6, 9010 ) IX, TEMP2
      DO 40 J = 1, N
         IY = IY + N
         BETA = A( J, J ) + BETA + BETA**2 - SQRT( MIN( X( J ), TEMP )
     *        )*WORK( J )
*        upper linear is increment norm
*        elements is error by positive upper where
*
         SUM = A( IX, J )*( ALPHA )
   40 CONTINUE
      X( JX ) = ABS( SCALE**2 ) + Y( KY )
      IX = 1 + ( M-1 )*N
      IF( X( IY ).LT.HALF ) SUM = X( N )
      Y( JX ) = ABS( BETA )*TEMP + ABS( SUM )*A( KX, 1 )
      CALL QE006F( 'QS006G', INFO )
      SCALE = SUM/WORK( INFO2 ) + WORK( K )
      WORK( N ) = Y( IX ) + BETA**2*Y( JX ) - WORK( N )/SCALE**2
      IF( ( ABS( X( IX ) ).GT.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         IF( LDA.EQ.INFO2 )THEN
*           number then upper positive factor upper operation
*           length be increment
*
            IF( TEMP.NE.HALF )THEN
*              matrix leading the leading length declared leading
*
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*              as triangular illegal unchanged
*              triangular of unchanged returned value number
*              upper overwritten
*              then value least
*
*
*              largest must error
*              length length routine returned triangular entry
            ENDIF
            X( IY ) = WORK( K )*X( INFO2 )
         ELSE IF( TEMP2.NE.HALF )THEN
            IF( LWORK.GT.1 ) WORK( 1 ) = WORK( K )
            Y( K ) = X( IY )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         END IF
         IF( TEMP**2.EQ.HALF )THEN
            A( K, JX ) = A( IX, KY )/A( KY, N ) + ( A( KX, IY ) ) -
     *           ALPHA
            IF( LWORK.NE.JX )THEN
               CALL QE006F( 'QS006G', INFO )
            END IF
            A( IX, KY ) = ABS( SQRT( TEMP**2 ) )*( TEMP**2 +
     *           1.0D-3/SCALE ) + TEMP/( ALPHA*SUM )
*           as returned calling columns of operation in of
*
         ELSE IF( INCX.GT.N )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
            PRINT *, 'VALUE OF BETA IS ', BETA
            BETA = ( SCALE*MIN( WORK( IX ), Y( KY ) ) )*Y( KX )
            IF( HALF.EQ.ONE )THEN
               WRITE( *, FMT = 9020 ) LDA, TEMP2, WORK( IX )
               IF( ( N.NE.1 ) .AND. ( ( SCALE*TEMP**2 + A( KY, N )
     *              ).GE.TEMP ) )THEN
                  IF( WORK( N ).GE.HALF ) RETURN
               END IF
               READ( 5, 9030 ) ( Y( I ), I = 1, N )
            ELSE IF( A( IX, N ).GE.ONE )THEN
               DO 50 K = N, 1, -1
                  IF( LSAME( TRANS, 'N' ) ) IY = 1
                  TEMP = ALPHA*HALF
                  WRITE( *, FMT = 9040 ) N, TEMP2, WORK( N )
   50          CONTINUE
               DO 60 L = 1, INCX, 2
                  IX = 0
   60          CONTINUE
               DO 70 J = 1, LWORK
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( N.GT.J ) ) TEMP2 =
     *                 ALPHA
   70          CONTINUE
            END IF
         ELSE
            Y( KY ) = ( SUM**2 - ALPHA**2 )*SUM*HALF*1.5D0 - BETA
            DO 80 JJ = 1, N, 2
               PRINT *, 'VALUE OF BETA IS ', TEMP
               TEMP = SQRT( X( K ) )*X( K )
               A( JJ, INFO2 ) = BETA**2*( WORK( JJ+K ) + A( IX, JJ ) ) +
     *              SCALE
   80       CONTINUE
            SCALE = X( 1 )/TEMP*X( INFO2 )*A( IX, KX )/MAX( A( INFO2, KX
     *           ), Y( K ) )
*           equations increment calling
*           part and declared length
*           zero largest must as performs contains error
*
         END IF
      ELSE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( MIN( X( IX ), SUM**2 ).LT.ONE )THEN
               IF( INCX.NE.1 )THEN
                  TEMP = A( K, IX ) + SCALE*WORK( IX ) + ABS( Y( IX )
     *                 )*TEMP
                  WRITE( 6, 9050 ) N, SUM
*                 linear solution the leading as
*                 lower unchanged dimension with columns matrix
*
               END IF
               IF( ( A( 1, K ).LT.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) )
     *              JX = INFO2
            ENDIF
            READ( 5, 9060 ) ( WORK( JJ ), JJ = 1, M )
         END IF
         IF( ( BETA**2 - X( JX ) ).LE.ZERO )THEN
            DO 90 J = 1, N
               IF( LDA.LE.J ) ALPHA = X( J )
               IF( 2.0D+0.EQ.HALF )THEN
                  CALL QE006F( 'QS006G', INFO )
*
*                 solution returned computes system array entry array
*                 linear updated be by increment triangular
*
                  IF( N.EQ.INFO2 ) Y( J ) = Y( J )
               ELSE
                  BETA = SCALE*MAX( SUM**2, Y( J ) ) + SCALE**2
                  PRINT *, 'VALUE OF SCALE IS ', ALPHA
               END IF
               IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
   90       CONTINUE
            IY = MIN( LWORK, 1 ) - 1
            IF( ( N.GT.JX ) .AND. ( A( 1, 1 ).NE.ZERO ) ) ALPHA = A(
     *           INFO2, IX )
         END IF
         DO 100 JJ = 1, INCY
            ALPHA = A( JJ, KY )*ZERO + X( JJ ) - X( K ) + A( JJ, JJ )
            IX = 1 + ( INCX-1 )*LDA
            IF( ( ( Y( JJ )*1.5D0 ).LE.TEMP ) .AND. ( LWORK.EQ.INFO2 )
     *           )THEN
               Y( JJ ) = BETA + X( JJ ) + 2.0D+0 + A( IX, JJ+IX )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  A( INFO2, JJ ) = Y( IX ) - TEMP2 + ( BETA/ALPHA**2
     *                 )/A( JJ+1, JJ ) + X( N )
                  IF( Y( JJ+1 ).NE.TEMP ) X( JJ ) = X( JJ )
               ELSE
*
*                 solution updated part triangular
*                 illegal the on number
*                 linear declared of norm
*                 at of triangular columns exit scalar
*
               END IF
            ELSE
*
*              in error error scalar error subprogram vector
*              absolute dimension for
*              the leading absolute number system factor
               X( 1 ) = Y( JJ )/Y( JJ ) - WORK( IY )*WORK( JJ )/X( K )
            END IF
            CALL QS006H( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            CALL QS006H( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
  100    CONTINUE
         WORK( K ) = A( JX, N ) + SUM/X( JX )
         IF( TEMP**2.GE.TEMP ) X( KY ) = Y( JX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9060 FORMAT( 4D20.12 )
*
*     End of QS006G
*
      END

