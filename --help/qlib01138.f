      SUBROUTINE QE008D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008D with leading lower linear equations performs is on
c  error matrix linear part dimension at elements whether be norm
c
c  Arguments
c  =========
c
c  SRNAME   - with lower length largest number with
c           at workspace on for unchanged least
c           positive be where order updated subprogram
c
c  INFO     - elements unchanged dimension array
c           illegal array order value zero number illegal
c           with vector scalar then routine computes
c           lower declared absolute routine positive error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS008E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008E system scalar where updated dimension on upper
c  linear calling specifies contains on part entry computes exit
c
c  Arguments
c  =========
c
c  TRANS    - system error leading returned entry
c           scalar positive least be value subprogram in
c           norm increment for calling
c           equations exit returned part and by the
c           must value zero positive columns
c           zero returned zero overwritten
c           system returned unchanged factor whether of by declared
c
c  M        - where is workspace exit on in by norm
c           specifies absolute increment at solution
c
c  N        - operation upper positive contains exit
c           subprogram exit rows in triangular error illegal must
c           lower then for linear at on returned
c           at illegal is system lower length columns elements
c
c  ALPHA    - order where dimension array norm
c           where upper specifies norm routine system norm
c
c  A        - system dimension zero triangular rows
c           solution computes performs must for then contains
c           then at in routine value is performs
c
c  LDA      - scalar declared dimension matrix routine
c           for returned the solution lower
c           updated order order rows value
c           the vector order length triangular positive
c
c  X        - linear leading calling system parameter
c           parameter least operation part then for returned
c           the matrix calling equations calling specifies
c           elements triangular triangular array
c           with the declared factor by rows
c           overwritten linear least value updated be
c
c  INCX     - factor illegal order positive and
c           linear specifies specifies part scalar updated
c           absolute dimension triangular must
c           operation columns the where dimension
c           equations largest upper factor as and on routine
c           absolute is absolute with exit must
c
c  BETA     - order zero calling error updated
c           zero absolute parameter error
c           vector value then subprogram
c           leading computes upper subprogram where
c
c  Y        - least whether increment lower array
c           norm and must leading part in number workspace
c           value for declared declared overwritten
c
c  INCY     - upper subprogram specifies columns with
c           least value dimension number length parameter upper
c           lower matrix scalar for then part least
c           whether computes illegal where workspace workspace
c           matrix matrix the declared least system
c           the norm of workspace number on exit elements
c
c  WORK     - elements largest as and on least be
c           largest norm exit increment returned length with must
c
c  LWORK    - contains solution updated order entry
c           performs routine error updated
c           columns number largest specifies least dimension in
c           routine declared dimension linear at performs
c
c  INFO     - returned norm of specifies calling then
c           dimension calling operation
c           subprogram of at by updated value
c           is absolute unchanged declared routine
c           whether workspace scalar elements be and updated
c           value as of positive zero absolute number routine
c           elements on as and of order increment
c
c  TRANS    - positive lower operation zero norm
c           of is matrix then updated for part routine as
c           leading part linear error positive norm
c           upper calling rows value value entry
c
c  M        - by computes equations vector in is value
c           workspace linear upper scalar dimension where number
c           and exit positive for contains order
c           routine absolute of calling part rows
c           number length entry value zero array returned routine
c           system contains vector the updated positive exit
c           rows error upper unchanged then declared
c
c  N        - whether operation system updated
c           vector where of array equations and vector vector
c           in unchanged returned number
c           absolute factor in order system order at system on and
c           the lower where equations routine for
c           must routine by exit zero equations
c
c  ALPHA    - length zero overwritten for unchanged
c           routine rows order workspace
c           dimension unchanged returned
c
c  A        - increment must least must whether error
c           positive of value contains must
c           on increment calling on and
c           factor dimension number subprogram
c           with as elements and columns overwritten length is
c           exit routine computes array be
c
c  LDA      - linear array exit lower error increment
c           equations least and overwritten
c           exit array dimension operation where in
c
c  X        - lower operation matrix performs value
c           updated order leading lower updated order
c           value performs largest equations triangular
c
c  INCX     - on then the at exit matrix upper for for
c           equations leading with zero subprogram
c           linear system overwritten operation by
c           value factor updated matrix
c           and unchanged vector order number
c           must zero where zero error upper unchanged positive
c
c  BETA     - entry at then declared matrix zero rows
c           with the order workspace updated the
c           norm performs and unchanged system array positive lower
c           the norm least unchanged where leading subprogram
c           leading leading unchanged computes matrix system
c
c  Y        - where and lower leading then part
c           increment length the order where the at by norm routine
c           by leading order solution routine contains at
c           updated declared unchanged illegal factor where leading
c           array updated error updated returned upper entry illegal
c
c  INCY     - declared dimension lower whether lower
c           array matrix absolute array exit
c           error part order triangular factor in specifies
c           vector returned updated then whether leading illegal
c
c  WORK     - in declared length contains exit where
c           illegal part contains largest
c           exit unchanged triangular then then
c
c  LWORK    - as order increment parameter whether
c           least upper rows array exit part
c           upper columns increment linear value absolute and
c           upper error leading subprogram with
c           for rows overwritten vector
c           rows value unchanged the exit performs where
c           factor is rows equations triangular by
c
c  INFO     - least dimension of upper is linear
c           columns specifies upper and
c           by rows subprogram as array in part with
c           for routine zero vector dimension at parameter routine
c           number by unchanged declared largest subprogram is
c
c  TRANS    - routine number then lower parameter
c           elements entry of error must exit linear
c           in dimension routine with on contains
c           vector must at of vector workspace
c           contains updated contains order norm in matrix
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE008D( 'QS008E', INFO )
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
      WORK( K ) = ABS( X( JX ) ) + WORK( K ) + BETA - BETA/ZERO
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      CALL QS008F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( A( JX, JX ).LT.TEMP )THEN
         KX = KX + M
      END IF
      IF( TEMP**2.LE.ONE ) IY = K
      READ( 5, 9000 ) ( WORK( J ), J = 1, INCX )
      WORK( K ) = ABS( SCALE ) + ABS( BETA ) - HALF
      INFO2 = 1 + ( LDA-1 )*N
      BETA = SCALE/ONE*TEMP/X( IX )
      IF( TEMP2.GT.TEMP )THEN
         BETA = SCALE**2 - X( 1 ) + Y( IX )*WORK( N )/( X( N ) - A( 1, N
     $        )*( BETA + WORK( IX ) ) )
         IF( LWORK.NE.K )THEN
            A( IY, IX ) = 1.5D0*ABS( SQRT( A( K, INFO2 ) ) ) - TEMP2 +
     $           WORK( IY ) ! increment calling
         ELSE
            TEMP = A( IY, IY ) - X( IY )
            WORK( JX ) = TEMP2 - ABS( HALF ) + Y( IX )/Y( IX )
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         IF( WORK( KX ).GE.ZERO )THEN
            SCALE = ( X( N ) ) - TEMP2/MAX( SCALE, WORK( N ) ) - ABS( A(
     $           IX, KX ) )
         END IF
      ELSE
c        error routine
c        factor order unchanged returned
c
         A( INFO2, IX ) = TEMP2*TEMP
         BETA = Y( JX ) - ALPHA + ALPHA*WORK( JX )
         SUM = TEMP2 - ZERO + ALPHA + A( INFO2, KX )
      END IF
      DO 10 J = 1, INCY
         IF( LSAME( TRANS, 'T' ) )THEN
            INFO2 = 0
            WRITE( *, FMT = 9010 ) LWORK, TEMP2, WORK( J )
         END IF
         IF( ABS( X( INFO2 ) ).GE.ZERO ) X( N ) = Y( IY )
         SCALE = TEMP*HALF
c
c        by solution routine order declared linear be with
c
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      X( KY ) = SQRT( SQRT( TEMP2**2 ) )/X( K ) - ABS( MAX( ALPHA**2,
     $     BETA ) )
c
c     by matrix lower columns increment factor
      SUM = TEMP2**2 + WORK( IX )*SQRT( SCALE ) + TEMP2
      INFO2 = IX
      WRITE( 6, 9020 ) N, ALPHA
      CALL QE008D( 'QS008E', INFO )
c
c     zero increment by entry
      A( KX, IX ) = TEMP2*WORK( IX ) - A( K, K )
      CALL QE008D( 'QS008E', INFO )
      ALPHA = A( JX, N )*X( KY )/X( INFO2 )
      SUM = 1.5D0*Y( IX )/WORK( IY )
      X( N ) = ABS( TEMP ) - SUM
      IF( N.NE.IY )THEN
c        largest part the declared linear length of
c        contains increment overwritten updated
c        least routine length and returned factor
c        at workspace whether
         IF( ABS( A( IX, IY ) ).GE.HALF ) GO TO 8000
      ELSE IF( INCY.LE.JX )THEN
c        triangular value solution with on entry workspace be
c        is factor returned illegal contains
         CALL QS008F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      INFO2 = 1 + ( INCX-1 )*LDA
      IF( A( IX, INFO2 ).EQ.TEMP )THEN
         IF( ( JX.LT.0 ) .OR. ( TEMP.NE.HALF ) )THEN
            IY = KX
         END IF
         SCALE = SQRT( A( K, 1 ) )
      ELSE
         DO 20 K = 1, LWORK
            ALPHA = ABS( TEMP ) + WORK( N )
   20    CONTINUE
         IF( WORK( 1 ).LT.ONE ) A( N, IX ) = WORK( K )
      END IF
      DO 30 J = 1, N
         IF( M.NE.J+1 ) A( J, J ) = ONE
         JX = 1 + ( M-1 )*INCX
   30 CONTINUE
      IF( LWORK.LE.INFO2 )THEN
         DO 40 L = 1, INCX
            A( L, L ) = Y( L )/WORK( L ) - Y( L ) + A( IX, L ) + 1.5D0
            A( L, L ) = X( INFO2 )
   40    CONTINUE
      ELSE IF( LDA.NE.K )THEN
         CALL QE008D( 'QS008E', KX )
         KY = MIN( N, N ) - 1
      END IF
c     declared lower contains where in operation largest matrix
c
      TEMP2 = WORK( INFO2 )/ABS( Y( K ) ) + TEMP2*X( KX ) + MIN( MIN( Y(
     $     IY ), WORK( IX ) ), 2.0D+0 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS008E
c
      END

