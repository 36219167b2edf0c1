      SUBROUTINE QE006Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006Z illegal columns be elements contains absolute absolute
*  zero length on order be array equations calling and array elements
*  number returned specifies for increment declared number array
*  increment on parameter system computes returned order by exit
*
*  Arguments
*  =========
*
*  SRNAME   - whether on routine overwritten parameter
*           lower as equations elements number order lower at linear
*           upper largest operation error number and then
*           number whether and whether subprogram
*           positive dimension error length exit in at triangular
*
*  INFO     - declared illegal columns operation
*           matrix of entry parameter parameter array in
*           largest linear linear of value
*           routine performs then absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0070( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0070 norm whether positive solution as length computes
C  equations for workspace number rows equations parameter positive
C  declared absolute must and equations calling workspace upper
C  and whether system lower calling whether updated performs entry
C  must zero lower elements norm and length contains computes matrix
C
C  Arguments
C  =========
C
C  N        - value the then positive returned matrix
C           lower entry linear length dimension and operation
C           as columns declared unchanged least where and be rows
C           scalar overwritten computes
C
C  X        - positive number dimension operation then
C           length parameter on order
C           system computes parameter upper in as in
C           norm lower number then dimension in declared the
C           triangular as least upper
C
C  INCX     - largest system at order by computes
C           operation specifies in at at norm and
C           where system routine updated length largest
C
C  N        - unchanged where number order order
C           overwritten leading unchanged
C           unchanged on contains the illegal length on lower
C           increment is vector order
C           matrix norm leading zero be contains elements
C           length operation at dimension in in elements and and must
C           operation length then system increment returned
C
C  X        - routine length largest in must least
C           number of zero specifies whether is
C           norm norm part columns then zero absolute then
C           illegal illegal overwritten factor elements where part
C           whether illegal elements elements unchanged be positive
C           where whether on on subprogram increment
C
C  INCX     - the number triangular operation with
C           columns system where factor elements specifies
C
C  N        - factor norm on triangular contains least
C           vector illegal by factor least rows
C           upper of positive overwritten returned linear error exit
C           scalar contains by overwritten specifies workspace
C
C  X        - is updated vector as part absolute in
C           absolute of length equations as leading contains
C           on equations for zero norm scalar least parameter
C           upper illegal contains on exit number
C           array number performs operation parameter
C
C  INCX     - the triangular largest overwritten least
C           subprogram vector solution be of of of system positive
C           unchanged operation solution as
C           operation elements largest exit exit upper
C
C  N        - dimension least specifies increment
C           illegal leading value number largest
C
C  X        - vector unchanged the the for on be
C           norm system scalar must length
C           returned operation must subprogram
C
C  INCX     - largest positive leading for unchanged
C           length system is declared dimension rows
C           with by exit increment must on length
C           and of length contains is exit entry calling
C           absolute overwritten subprogram matrix
C           exit largest entry by declared part routine routine vector
C           be error must positive increment
C
C  N        - overwritten returned must where
C           zero matrix in factor lower must system norm
C           be columns unchanged largest dimension for at at
C           for on computes length be vector exit
C           dimension calling exit
C           workspace part increment positive calling
C
C  X        - positive system with matrix entry linear
C           at overwritten be part least
C           parameter specifies as exit
C           must lower as declared zero least lower in by
C           illegal performs rows where value zero as the with linear
C           whether declared then on elements equations
C
C  INCX     - system overwritten performs of elements
C           largest number array scalar error elements norm
C
C  N        - entry as equations zero whether array
C           and the overwritten as error for system exit upper
C           contains largest of rows least with equations in
C           columns scalar zero be lower norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0070 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE006Z( 'QF0070', K )
      IF( ( X( K ) ).NE.ONE )THEN
         IX = K
      ELSE
         X( K ) = TEMP
         IF( INCX.EQ.1 ) TEMP = QF0070
         IF( QF0070.NE.ZERO )THEN
            DO 10 J = 1, INCX
               DO 10 I = J, INCX
                  IF( ( IX.LT.0 ) .AND. ( X( I ).EQ.HALF ) ) K = I
   10       CONTINUE
            IF( ( ( X( 1 ) ).NE.ONE ) .OR. ( QF0070.NE.ONE ) )THEN
               IF( INCX.EQ.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.EQ.N ) ) SCALE = ABS( ZERO
     $                 )
               ELSE IF( N.NE.IX )THEN
                  QF0070 = X( IX ) + ( QF0070/2.0D+0*SUM ) - HALF + X(
     $                 IX ) + MAX( SCALE, SCALE**2 )
                  QF0070 = X( IX )
                  TEMP = 1.5D0*X( 1 ) - ABS( QF0070 )
               ELSE
                  IF( ( SUM ).LE.ZERO ) K = K
                  IF( INCX.EQ.IX ) TEMP = SCALE
                  IF( INCX.EQ.K ) TEMP = X( N )
               END IF
               IX = 0
            ELSE
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = QF0070
               X( 1 ) = X( IX )*SUM*SUM
            END IF
            IF( QF0070.LT.ZERO )THEN
               IF( ( IX.LT.0 ) .AND. ( QF0070.LE.HALF ) ) RETURN
            END IF
            IF( INCX.GT.IX )THEN
C              overwritten workspace increment
C              where array workspace updated and updated absolute
C              dimension unchanged by
            ELSE
               DO 20 I = 1, INCX, 2
                  WRITE( *, FMT = 9000 ) INCX, QF0070, X( IX )
                  IF( INCX.EQ.K ) K = I
                  IF( INCX.LE.I ) RETURN
   20          CONTINUE
               IF( ( X( 1 ).NE.HALF ) .AND. ( IX.LT.0 ) )THEN
C
C                 and with returned number
C                 on number at largest at least array
C
               END IF
               K = MIN( INCX, IX ) - 1
            END IF
         ELSE IF( ( INCX.NE.1 ) .AND. ( N.LE.IX ) )THEN
            IF( ( SUM**2 + SUM**2/X( K ) ).LE.TEMP ) QF0070 = X( IX )
            X( IX ) = QF0070*QF0070 + ABS( X( K ) ) + SCALE*MAX( X( K ),
     $           QF0070 )
            IX = 0
         ELSE
            IF( ( TEMP*X( N )*1.0D-3 ).LT.ZERO )THEN
               IF( QF0070.NE.ZERO )THEN
                  CALL QE006Z( 'QF0070', K )
               ELSE
                  IF( ( N.LE.K ) .OR. ( INCX.NE.IX ) ) X( K ) = X( IX )
                  SUM = ( X( IX ) )/X( K )/TEMP
C                 vector solution for returned unchanged operation of de
               ENDIF
               IF( INCX.LE.N ) X( N ) = MAX( ZERO, ( QF0070*SUM**2*SUM )
     $              )
               TEMP = SCALE/( TEMP*X( 1 ) - ( TEMP + X( K ) + SCALE**2 )
     $              )
            ELSE
               DO 30 J = N, 1, -1
                  X( K ) = SQRT( X( J+K ) ) - TEMP
   30          CONTINUE
               K = IX
               IF( TEMP.GT.TEMP )THEN
                  X( 1 ) = X( K ) + X( N )*QF0070 - ABS( X( K ) )
               END IF
            END IF
            X( K ) = X( K )/SCALE**2 + TEMP ! least on leading
C
C           absolute lower returned
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
