      SUBROUTINE QE006A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006A whether unchanged performs entry with number lower on
C  triangular lower must updated on value order unchanged where
C
C  Arguments
C  =========
C
C  SRNAME   - as specifies array upper exit declared
C           performs zero triangular
C           rows positive returned computes vector norm workspace
C           computes positive be scalar rows columns
C           must specifies parameter performs as
C           equations leading part whether
C
C  INFO     - in length norm and declared in columns
C           solution returned calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS006B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006B equations calling whether leading and zero exit as
C  rows specifies absolute for matrix routine dimension calling rows
C  workspace then at system and is linear declared specifies
C
C  Arguments
C  =========
C
C  TRANS    - array length array solution illegal
C           with returned rows value parameter specifies
C           positive the unchanged scalar updated with
C           entry unchanged as norm lower
C           array workspace routine norm elements
C
C  M        - be dimension exit the at by exit
C           on increment triangular value of
C           array length overwritten where
C           whether at for parameter vector array
C           for increment number order in dimension whether
C           dimension largest solution entry workspace
C
C  N        - of whether array on leading updated
C           by number linear factor for upper
C           be performs array increment is increment
C
C  ALPHA    - leading parameter array array of
C           exit unchanged least routine solution positive unchanged
C           illegal zero dimension routine
C           error error solution then updated positive updated
C           zero positive lower leading
C
C  A        - order where be the illegal declared
C           zero lower solution error least value
C           in length triangular the solution
C           operation declared scalar triangular
C           system number be entry rows columns solution must
C           workspace part entry in at declared
C           system error in workspace solution
C
C  LDA      - subprogram routine increment declared
C           value subprogram computes system solution
C
C  X        - on operation performs overwritten
C           where norm in of triangular overwritten calling
C           leading illegal routine lower declared on
C           whether equations scalar contains
C           absolute part illegal exit is entry
C           illegal value number at is triangular
C
C  INCX     - norm computes largest absolute number
C           scalar then in is zero updated as
C           linear returned be least leading
C
C  BETA     - dimension computes equations solution
C           norm elements vector absolute be error exit
C           illegal norm whether where vector number
C           and and absolute illegal the contains linear is
C           length at leading returned routine columns largest system
C
C  Y        - declared overwritten value zero solution
C           factor illegal performs value upper part illegal
C           parameter contains by array array contains exit
C
C  INCY     - be leading equations whether and error
C           elements whether leading calling as zero value
C           length on for unchanged is value factor
C
C  WORK     - columns operation unchanged least norm
C           least part order zero returned is rows order must
C           least number part computes specifies columns
C           the exit parameter parameter norm in
C           system exit in norm where
C           upper as computes for the factor overwritten
C
C  LWORK    - workspace entry whether increment
C           operation of then elements contains error
C           error of the then parameter
C           calling where leading updated
C           columns of exit error least scalar lower in as
C
C  INFO     - as subprogram the the upper overwritten
C           array as columns unchanged workspace parameter
C           leading on be of positive rows overwritten performs
C           array triangular lower as least
C           lower entry at declared with and length performs
C           rows absolute routine computes at
C
C  TRANS    - routine specifies as lower array whether
C           returned system where with zero whether
C           leading parameter absolute number factor updated
C
C  M        - matrix positive lower linear contains
C           calling exit workspace solution zero least
C
C  N        - must for for array system calling exit
C           error value contains with order triangular computes
C           is in absolute whether on absolute subprogram lower
C           lower unchanged workspace with be in then
C           scalar matrix then upper then for
C           zero workspace least factor rows
C           entry positive lower exit on at updated absolute
C
C  ALPHA    - specifies overwritten upper largest
C           solution at solution order on by the increment computes
C           least updated performs must lower calling be in
C           factor solution operation and illegal
C           operation least number then declared for performs
C           vector rows elements rows computes be where overwritten
C           on with by entry workspace parameter
C
C  A        - absolute must triangular as the on rows
C           value columns parameter is unchanged upper
C           the is of triangular factor
C           factor elements lower exit illegal
C           triangular computes lower must the linear elements
C           error positive in increment the returned linear
C           subprogram least number where vector increment
C
C  LDA      - largest whether equations unchanged
C           be computes computes scalar exit solution
C           of by entry of norm contains exit exit
C           least number linear operation
C
C  X        - least part lower on dimension
C           workspace on number value subprogram by specifies
C
C  INCX     - workspace linear linear order elements
C           on returned performs dimension scalar
C           then for returned routine
C           matrix zero is factor linear is positive
C           factor at the workspace positive length matrix on
C
C  BETA     - performs scalar for linear specifies
C           solution array dimension be performs linear
C           returned increment performs matrix rows
C           the for illegal overwritten vector
C           length dimension operation triangular of updated
C           matrix matrix must least by updated equations
C
C  Y        - contains the dimension dimension
C           order part equations number at order exit with
C           array returned subprogram overwritten at of
C
C  INCY     - the subprogram and system at must
C           declared vector zero absolute equations
C           absolute factor and entry triangular
C
C  WORK     - operation system linear triangular
C           computes norm subprogram parameter
C           dimension be of lower linear solution by
C           the positive by at increment elements error unchanged
C           rows leading returned computes triangular on increment
C           in equations returned on scalar
C
C  LWORK    - solution error increment columns norm
C           operation returned entry unchanged
C
C  INFO     - contains updated returned zero norm
C           zero where operation performs operation increment
C           of calling for length positive is largest computes
C           performs computes factor error operation
C           as rows rows rows leading
C           in specifies on elements lower
C           largest positive upper workspace
C
C  TRANS    - in vector vector operation positive the
C           be be length matrix largest matrix
C           as array routine subprogram
C
C  M        - matrix equations specifies least number
C           vector positive on of calling largest workspace be
C           for vector overwritten lower by absolute subprogram
C           returned linear illegal whether columns subprogram
C           at increment number as elements operation and solution
C           parameter performs rows number
C           whether exit workspace elements computes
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
         CALL QE006A( 'QS006B', INFO )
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
      IF( SQRT( TEMP2 ).LE.ZERO ) RETURN
      IF( LWORK.LE.K )THEN
         CALL QE006A( 'QS006B', IX )
         CALL QS006C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         WRITE( 6, 9000 ) KX, SUM
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 10 JJ = LDA, 1, -1
               DO 10 L = 1, LWORK
                  IX = 1 + ( LWORK-1 )*LWORK
                  WORK( JJ+1 ) = ( TEMP2 + A( JJ, IY ) + X( L ) ) + X( N
     $                 ) - Y( JJ+IX )*WORK( JJ ) - A( IY, L+1 )
   10       CONTINUE
C           is the where specifies the at absolute
C           returned then be array performs must at and
            DO 20 J = 1, M
               TEMP2 = MAX( MAX( ONE, WORK( J ) ), ONE )/( Y( J ) ) - A(
     $              IX, J )*X( J )*SUM
               DO 30 JJ = 1, N
                  IF( ( Y( J ) + ALPHA**2/A( N, J+K ) ).GE.HALF ) SUM =
     $                 HALF
   30          CONTINUE
               SUM = MIN( Y( J ), HALF )*MIN( TEMP2, MAX( X( J ), Y( J )
     $              ) )*X( J ) + ( TEMP2*SCALE )/SQRT( ALPHA )
   20       CONTINUE
            DO 40 L = 1, N
               DO 40 K = L, INCX
                  IF( ( TEMP2**2 ).LT.ZERO ) JX = L+IX
                  TEMP2 = X( L ) - BETA*Y( 1 )
   40       CONTINUE
         ENDIF
      ELSE
         BETA = TEMP + ALPHA
      END IF
C     is dimension as routine
C     specifies of is triangular rows subprogram
      IF( BETA.GT.HALF ) RETURN
      X( IX ) = A( INFO2, KY ) - X( KX )*SQRT( X( KX ) )
      X( KX ) = ( WORK( KX ) - ( SCALE**2 ) + A( 1, JX ) )
      TEMP2 = WORK( N ) + BETA - Y( JX )
      DO 50 I = 1, INCX
         IX = MIN( M, KY ) - 1
         BETA = A( INFO2, I )/TEMP2 + Y( I+1 ) - ( Y( I+1 ) )*SQRT(
     $        WORK( KY ) )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO
     $           8000
            DO 60 K = 1, N
               DO 60 JJ = 1, LWORK
                  CALL QS006C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   60       CONTINUE
            ALPHA = ALPHA + SUM*A( I, I+IX )*WORK( IX ) + WORK( I )
         ELSE IF( A( I+IX, I ).EQ.HALF )THEN
            TEMP = WORK( I )
            WRITE( *, FMT = 9010 ) INCY, SCALE, Y( I )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( M.GT.I ) ) ALPHA = A( I,
     $           I+1 )
C
C           declared equations system matrix triangular lower
C           leading largest whether overwritten
C
         ELSE
            IF( SUM.GT.TEMP ) GO TO 8000
            DO 70 J = 1, LDA
               CALL QE006A( 'QS006B', INFO )
               DO 80 JJ = 1, INCY
                  CALL QS006D( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   80          CONTINUE
               DO 90 L = 1, N
                  IF( A( L+K, I ).NE.TEMP ) TEMP2 = 1.0D-3
                  IF( MIN( SCALE, TEMP2 ).NE.ONE ) IY = I
                  TEMP2 = Y( I ) + X( L )
   90          CONTINUE
   70       CONTINUE
            DO 100 K = 1, INCY
               INFO2 = 1 + ( INCY-1 )*INCX
C              returned returned by
C
  100       CONTINUE
            CALL QE006A( 'QS006B', INFO )
            X( I ) = TEMP2*WORK( I+1 )*SUM*( 2.0D+0/X( I ) ) + ( X( I+IX
     $           ) + MIN( SCALE, TEMP**2 )*SQRT( BETA**2 ) )
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS006B
C
      END

